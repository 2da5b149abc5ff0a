#pragma once

#include "levelcheck/Fault.h"
#include "levelcheck/LevelCheck.h"
#include "levelcheck/Rules.h"

#include <cstdint>
#include <string>

namespace mh::levelcheck {

/// How one drive ended.
struct DriveOutcome {
    /// The scene opened at all.
    bool opened = false;
    /// The scene open at the end: "Win", "LevelFail", or the level's own when it never ended.
    std::string scene;
    /// Game time from the level's first frame to its end (or to giving up).
    double seconds = 0.0;
    /// The level ended through its last goal, whose own line is in the log: the last
    /// checkpoint of a chain ("levelWin....."), a finish ("-------current level=...") or a
    /// destination ("Level Complete"), not the time-up panel.
    bool throughLastGoal = false;
    /// The time-up panel came up ("Fail..").
    bool timeUp = false;
};

/// Plays `level` headless in this process with the autopilot driving truck `truck`, as fast as
/// the machine goes, from the level's first frame until another scene opens or the level's
/// time (the scene's own timer) and five seconds more have gone. A race draws track
/// `level.number` and opponent `opponent`. The game reads the data folder the process uses
/// (AssetPaths).
DriveOutcome drive(const Playable& level, int truck, int opponent = 0,
                   const Rules& rules = careerRules());

/// The seed after which the race setup draws `track` and `opponent`, by the game's own random
/// source as the setup draws them.
std::uint32_t raceSeed(int track, int opponent, const Rules& rules);

/// The faults of one drive by `truck`: it must end through the level's last goal within the
/// level's time.
Faults checkDrive(const Rules& rules, const Playable& level, int truck,
                  const DriveOutcome& outcome);

/// The time band, when the rules switch it on: rules.truck (`outcome`) finishes within the
/// band, and rules.fasterTruck (`faster`, when driven) faster than it.
Faults checkTimeBand(const Rules& rules, const Playable& level, const DriveOutcome& outcome,
                     const DriveOutcome* faster);

} // namespace mh::levelcheck
