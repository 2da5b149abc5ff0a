#pragma once

#include "levelcheck/Fault.h"
#include "levelcheck/Rules.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mh::levelcheck {

/// What a level file is. The scenes read data/levels/career.json (the career's start points
/// and the list of its levels, each a file of its own), race.json, free.json and
/// mainlevel.json; a file of another name is told by what it holds.
enum class FileKind { CareerList, CareerLevel, Race, FreeRoam, MainLevel, NotALevel };

/// One level or race track to drive, as the game plays it.
struct Playable {
    std::string file;  // the file a fault names
    std::string level; // "level 5", "track 3"
    enum class Mode { Career, Race, MainLevel } mode = Mode::Career;
    int number = 0; // the career level (Career, MainLevel) or the track (Race)
    /// The seconds the level gives; 0 when the rules find none (a player's level without its
    /// own time).
    float limit = 0.0f;
};

/// The static checks of the level files of one data folder: every goal and start point on its
/// map, on ground a truck can stand and drive on, clear of props, reachable by a truck's body;
/// the counts the career asks for; goals that would be reached before their turn. No window,
/// no GL, nothing driven.
class Checker {
public:
    /// `dataDir` is the data/ folder whose maps and meshes the levels stand on.
    Checker(std::filesystem::path dataDir, Rules rules);
    ~Checker();
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;

    const Rules& rules() const;
    const std::filesystem::path& dataDir() const;

    /// Every file under the data folder's levels/: career.json with each level it lists, the
    /// race, free roam and main level files, and any other (a career level file that
    /// career.json does not list is a fault: no scene plays it).
    Faults checkAll();
    /// One file of any kind, named as the faults should name it. A career level is checked as
    /// the level career.json (beside it, up in its levels/ folder) lists it as.
    Faults checkFile(const std::filesystem::path& file);

    FileKind kindOf(const std::filesystem::path& file);
    /// What the file holds that can be driven to an end: a career level, every level of
    /// career.json or mainlevel.json, every race track; nothing for free roam. A career level
    /// that career.json does not list cannot be played by the game's scenes: none.
    std::vector<Playable> playables(const std::filesystem::path& file);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The career level whose time the race runs against: the race's timer takes the time of the
/// career level chosen last (any of them, or none yet), so the shortest of those times is the
/// one a race must be won in.
int raceTimerLevel(const Rules& rules);

} // namespace mh::levelcheck
