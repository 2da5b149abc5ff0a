// data/trucks.json and data/surfaces.json tune every truck: a broken or hostile file must give
// the defaults and one error line, never a crash or a value the simulation cannot take.
#include "FuzzFile.h"
#include "platform/core/Log.h"
#include "platform/vehicle/TruckCatalog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mh::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = mh::fuzz::writeInput("trucks.json", data, size).string();
    (void)mh::TruckCatalog::read(file);
    (void)mh::TruckCatalog::readSurfaces(file);
    return 0;
}
