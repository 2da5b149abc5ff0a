// mudhaul-levelcheck [options] [FILE...]: checks level, track and free-roam files and prints
// one line per fault; exits 1 when there is one, 2 when it cannot run.

#include "levelcheck/Drive.h"
#include "levelcheck/LevelCheck.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/DataDirectory.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace mh;
using namespace mh::levelcheck;

namespace {

/// The data folder a level file lies in: the folder above its levels/.
std::optional<fs::path> dataFolderOf(const fs::path& file) {
    // Made absolute first, so that a bare "career.json" given from inside levels/ still has parent
    // folders to climb through.
    const fs::path absolute = fs::absolute(file).lexically_normal();
    // Climbs from the file toward the root, and the nearest levels/ under a data folder wins:
    // data/levels/career/03.json gives data. The root is its own parent, so the loop has to stop
    // there by comparison.
    for (fs::path dir = absolute.parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path())
        if (dir.filename() == "levels" && isDataDirectory(dir.parent_path()))
            return dir.parent_path();
    return std::nullopt;
}

// Compares the paths as text, so neither has to exist and symbolic links are not followed. Against
// data/levels, data/levels/career/02.json becomes "career/02.json" and is inside, while
// data/trucks.json becomes "../trucks.json" and is not.
bool inside(const fs::path& file, const fs::path& folder) {
    const fs::path f = fs::absolute(file).lexically_normal();
    const fs::path d = fs::absolute(folder).lexically_normal();
    const auto rel = f.lexically_relative(d);
    return !rel.empty() && *rel.begin() != "..";
}

// Drives are reported on stderr, which keeps them out of the fault lines on stdout.
void printDrive(const Playable& p, int truck, const DriveOutcome& o) {
    const char* kind = p.mode == Playable::Mode::Race        ? "race track"
                       : p.mode == Playable::Mode::MainLevel ? "main level"
                                                             : "career level";
    std::fprintf(stderr, "truck %d, %s %2d: \"%s\" after %5.1f s of %3.0f\n", truck, kind, p.number,
                 o.scene.c_str(), o.seconds, double(p.limit));
}

} // namespace

// Settles the data folder, checks the files, then drives them if asked. Faults from every stage
// gather in one list, which is printed at the end and decides between exit codes 0 and 1.
int main(int argc, char** argv) {
    CLI::App cli{"Checks Mudhaul's level, track and free-roam files: one line per fault."};
    std::vector<fs::path> files;
    std::optional<fs::path> dataDir;
    bool driveThem = false;
    bool timeBand = false;
    bool editor = false;
    int truck = 0;
    int opponent = 0;
    cli.add_option("FILE", files,
                   "Level files to check (default: every file under the data folder's levels/)");
    cli.add_option("--data-dir", dataDir,
                   "The data folder whose maps the levels stand on (default: the one holding the "
                   "files, else the one the game finds)")
        ->check(CLI::ExistingDirectory);
    cli.add_flag("--drive", driveThem,
                 "Also play each level and race track headless with the autopilot");
    cli.add_option("--truck", truck, "The truck that drives (0 to 4)")
        ->capture_default_str()
        ->check(CLI::Range(0, 4));
    cli.add_option("--opponent", opponent, "The race opponent (0 to 2)")
        ->capture_default_str()
        ->check(CLI::Range(0, 2));
    cli.add_flag("--time-band", timeBand,
                 "Hold the drives to the time band: the truck finishes a career level in 35-85 % "
                 "of its time, a race in 40-55 s, and truck 4 faster than it");
    cli.add_flag("--editor", editor,
                 "A player's level: no career tables; the truck finishes within the level's own "
                 "\"timeLimit\"");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = cli.exit(e); // --help is a parse "error" of status 0
        // The parser's own error codes are folded into 2, since 1 is kept for faults found in the
        // levels.
        return status == 0 ? 0 : 2;
    }

    Log::setEcho(false);
    // An explicit --data-dir wins, then the folder of the first file, then the search below. Later
    // files have no say in the choice.
    if (!dataDir && !files.empty()) dataDir = dataFolderOf(files.front());
    if (!dataDir) {
        DataDirectorySearch search = findDataDirectory(DataDirectoryPlaces::forThisProcess({}));
        if (!search.ok()) {
            std::cerr << search.failure() << "\n";
            return 2;
        }
        dataDir = search.found;
    }
    // The parser has only made sure that a --data-dir folder exists, so its layout is tested here.
    if (!isDataDirectory(*dataDir)) {
        std::cerr << dataDir->string() << " is not a data folder (it has no levels/)\n";
        return 2;
    }
    AssetPaths::useDataDirectory(*dataDir);

    // --editor picks the base rules; the truck and the time band are then laid over either set.
    Rules rules = editor ? editorRules() : careerRules();
    rules.truck = truck;
    rules.timeBand = timeBand;
    Checker checker(*dataDir, rules);
    Faults faults;
    if (files.empty()) {
        faults = checker.checkAll();
    } else {
        for (const fs::path& f : files) {
            Faults more = checker.checkFile(f);
            faults.insert(faults.end(), more.begin(), more.end());
        }
    }

    if (driveThem) {
        // With no files named, the three standard ones are driven, and those that are absent are
        // passed over.
        std::vector<fs::path> driven = files;
        if (driven.empty())
            for (const char* name : {"career.json", "race.json", "mainlevel.json"})
                if (fs::exists(*dataDir / "levels" / name))
                    driven.push_back(*dataDir / "levels" / name);
        // Holds mode and number across all files, so a level that turns up again in a later file
        // is driven once.
        std::set<std::pair<int, int>> done;
        for (const fs::path& f : driven) {
            // A file outside levels/ adds a fault, and so exit code 1, but the remaining files are
            // still driven.
            if (!inside(f, *dataDir / "levels")) {
                faults.push_back({f.generic_string(),
                                  "",
                                  "",
                                  {},
                                  "cannot be driven: the game plays the levels of " +
                                      (*dataDir / "levels").generic_string()});
                continue;
            }
            for (const Playable& p : checker.playables(f)) {
                // insert() reports false in `second` when the pair was already there.
                if (!done.insert({int(p.mode), p.number}).second) continue;
                const DriveOutcome outcome = drive(p, truck, opponent, rules);
                printDrive(p, truck, outcome);
                Faults more = checkDrive(rules, p, truck, outcome);
                const bool race = p.mode == Playable::Mode::Race;
                // A race's band is its good line, by the rules' race truck.
                std::optional<DriveOutcome> line;
                // When --truck is already the race truck, the first drive serves as the line and
                // no second one is made. The extra drive feeds the band check alone.
                if (rules.timeBand && race && rules.raceTruck != truck) {
                    line = drive(p, rules.raceTruck, opponent, rules);
                    printDrive(p, rules.raceTruck, *line);
                }
                std::optional<DriveOutcome> faster;
                // A negative fasterTruck means there is none to compare with, and a truck is not
                // compared with itself. Unlike the race line, this drive also goes through
                // checkDrive, so its own faults count.
                if (rules.timeBand && !race && rules.fasterTruck >= 0 &&
                    rules.fasterTruck != truck) {
                    faster = drive(p, rules.fasterTruck, opponent, rules);
                    printDrive(p, rules.fasterTruck, *faster);
                    Faults slow = checkDrive(rules, p, rules.fasterTruck, *faster);
                    more.insert(more.end(), slow.begin(), slow.end());
                }
                // Reached for each drive, with or without --time-band; the rules carry that flag.
                // The pointer looks into the local `faster`, so it is good for this pass of the
                // loop only, and null says that no second truck ran.
                Faults band =
                    checkTimeBand(rules, p, line ? *line : outcome, faster ? &*faster : nullptr);
                more.insert(more.end(), band.begin(), band.end());
                faults.insert(faults.end(), more.begin(), more.end());
            }
        }
    }

    for (const Fault& f : faults)
        std::cout << f.line() << "\n";
    return faults.empty() ? 0 : 1;
}
