// A map's map.json says how to read its images: any text there must give a map (flat at worst)
// and one error line.
#include "FuzzFile.h"
#include "platform/core/Log.h"
#include "platform/terrain/MapLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mh::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto descriptor = mh::fuzz::writeInput("map.json", data, size);
    (void)mh::MapLoader::load(descriptor.parent_path());
    return 0;
}
