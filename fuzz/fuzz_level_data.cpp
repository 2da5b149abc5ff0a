// Level files are edited by hand: every reader the scene builders use must take any JSON (or
// none) and give values or one error line, never a crash.
#include "platform/core/Log.h"
#include "scenes/GameplayData.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace {

using mh::gameplay::DataReader;
using nlohmann::json;

/// Reads one entry the way the career, race and free-roam builders do.
void readEntry(const DataReader& reader, const json& entry) {
    (void)reader.points(entry, "checkpoints", "fuzz");
    (void)reader.points(entry, "targets", "fuzz");
    (void)reader.points(entry, "waypoints", "fuzz");
    (void)reader.point(entry, "finish", "fuzz");
    (void)reader.point(entry, "destination", "fuzz");
    (void)reader.pose(entry, {}, "fuzz");
    (void)reader.pose(reader.field(entry, "start"), {}, "fuzz");
    (void)reader.text(entry, "help", "");
    (void)reader.text(entry, "map", "");
    (void)reader.integer(entry, "checkpointCount", 0);
    (void)reader.integer(entry, "time", 0);
    const json& props = reader.list(entry, "props");
    for (std::size_t i = 0; i < props.size() && i < 64; ++i) {
        (void)reader.point(props[i], "position", "fuzz");
        (void)reader.point(props[i], "size", "fuzz");
        (void)reader.pose(props[i], {}, "fuzz");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mh::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const json file =
        json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (file.is_discarded()) return 0;
    const DataReader reader("fuzz.json");
    readEntry(reader, file);
    (void)reader.pose(reader.field(file, "truckStart"), {}, "fuzz");
    for (const char* key : {"levels", "tracks", "spawnpoints", "spawnPoints"}) {
        const json& list = reader.list(file, key);
        for (std::size_t i = 0; i < list.size() && i < 64; ++i)
            readEntry(reader, reader.item(list, i));
    }
    return 0;
}
