/*
 * Turns the "opponents" part of the race file into one settings record per opponent, without
 * letting a bad value stop the scene. Each record starts with defaults and is overwritten field by
 * field, only by values that pass a type and range check. A missing value stays silent, while a
 * wrong one is logged with its file, index and key.
 */
#include "scenes/RaceOpponents.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mh::gameplay {
namespace {

using nlohmann::json;

/// data[key] into `value` when it is a number within lo..hi; a bad one logs a line.
void number(const json& data, const char* key, float& value, float lo, float hi,
            const std::string& where) {
    if (!data.contains(key)) return;
    const json& v = data[key];
    // The type test comes first because get<double> throws on a string or an object. Both bounds
    // are allowed: 2 and 40 pass for cruiseSpeed, 40.5 does not.
    if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= lo &&
        v.get<double>() <= hi) {
        value = v.get<float>();
        return;
    }
    char range[64];
    std::snprintf(range, sizeof range, " is not a number from %g to %g", double(lo), double(hi));
    Log::error(where + "." + key + range + "; the default is kept.");
}

} // namespace

std::vector<OpponentSettings> readOpponents(const std::string& file, const json& data, int count,
                                            int trucks) {
    // A negative count gives an empty list, and the loop below then does not run either.
    std::vector<OpponentSettings> out(std::size_t(std::max(count, 0)));
    const json* list =
        data.is_object() && data.contains("opponents") ? &data["opponents"] : nullptr;
    if (list && !list->is_array()) {
        Log::error(file + ": \"opponents\" is not a list; every opponent keeps its defaults.");
        list = nullptr;
    }
    for (int i = 0; i < count; ++i) {
        OpponentSettings& o = out[std::size_t(i)];
        // The default is truck i, held to the last one: with two trucks, opponent 2 drives truck
        // 1. The outer max keeps it at 0 when there are no trucks.
        o.truck = std::max(0, std::min(i, trucks - 1));
        const std::string where = file + ": opponents[" + std::to_string(i) + "]";
        // The loop follows `count`, not the list, so a short list leaves the remaining opponents
        // on defaults and extra entries are ignored.
        if (!list || std::size_t(i) >= list->size()) continue;
        const json& entry = (*list)[std::size_t(i)];
        if (!entry.is_object()) {
            Log::error(where + " is not an object; the opponent keeps its defaults.");
            continue;
        }
        if (entry.contains("truck")) {
            const json& t = entry["truck"];
            // Compared as long long before narrowing, so a value too big for int is refused
            // instead of wrapping into range. 2.0 is refused too, as it is not stored as an
            // integer.
            if (t.is_number_integer() && t.get<long long>() >= 0 && t.get<long long>() < trucks)
                o.truck = int(t.get<long long>());
            else
                Log::error(where + ".truck is not a truck from 0 to " + std::to_string(trucks - 1) +
                           "; it drives truck " + std::to_string(o.truck) + ".");
        }
        // Each figure is checked by itself, so one bad value does not discard its neighbours.
        number(entry, "cruiseSpeed", o.pace.cruiseSpeed, 2.0f, 40.0f, where);
        number(entry, "cornerAcceleration", o.pace.cornerAcceleration, 0.5f, 15.0f, where);
        number(entry, "braking", o.pace.braking, 0.5f, 15.0f, where);
    }
    return out;
}

} // namespace mh::gameplay
