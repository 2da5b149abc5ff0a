#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace mh::levelcheck {

/// One thing wrong with a level file, printed as one line:
///   FILE: LEVEL, GOAL at (X, Z): WHAT
/// where LEVEL is "level 5", "track 3" or "free roam", GOAL names the goal or start point
/// ("checkpoint 2 of 3", "start (spawnpoint 0)", "destination"); parts a fault has no use for
/// are left out.
struct Fault {
    std::string file;
    std::string level;
    std::string goal;
    std::optional<glm::vec2> at; // x, z as the file writes them
    std::string what;

    std::string line() const;
    bool operator==(const Fault&) const = default;
};

using Faults = std::vector<Fault>;

/// Every fault's line, in order.
std::vector<std::string> lines(const Faults& faults);

/// A number with one decimal ("12.5", "-3.0").
std::string metres(float value);

} // namespace mh::levelcheck
