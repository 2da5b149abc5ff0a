// data/trucks.json and data/surfaces.json tune every truck: a broken or hostile file must give
// the defaults and one error line, never a crash or a value the simulation cannot take.
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "platform/core/Log.h"
#include "platform/vehicle/TruckCatalog.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mh::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = mh::fuzz::writeInput("trucks.json", data, size).string();
    const nlohmann::json parsed = nlohmann::json::parse(data, data + size, nullptr, false);
    mh::LogCapture log;
    const mh::TruckCatalog catalog = mh::TruckCatalog::read(file);
    const mh::SurfaceTable surfaces = mh::TruckCatalog::readSurfaces(file);
    MH_FUZZ_CHECK(catalog.count() >= 1);
    for (const mh::TruckSettings& truck : catalog.trucks)
        MH_FUZZ_CHECK(mh::TruckCatalog::usable(truck));
    MH_FUZZ_CHECK(mh::TruckCatalog::usable(surfaces));
    if (parsed.is_discarded() || !parsed.is_object()) {
        // One line from each reader, however the file is broken.
        MH_FUZZ_CHECK(log.lines().size() == 2);
        MH_FUZZ_CHECK(catalog.count() == 1);
    }
    return 0;
}
