// Writes the game's maps: rolling hills from seeded noise, with the levels' routes worn into
// them as gentle tracks, mud pits on the way and ponds beside. Every map is rebuilt from its
// seed, so running this twice gives the same files.
//
//   mudhaul-mapgen DATA_DIR        (DATA_DIR holds levels/ and receives maps/NAME/)
#include "MapWriter.h"
#include "Plans.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path data = argv[1], levels = data / "levels", maps = data / "maps";
    bool ok = true;
    for (const mapgen::Plan& plan : {mapgen::testgroundPlan(), mapgen::careerPlan(levels),
                                     mapgen::racePlan(levels), mapgen::freePlan(levels)})
        ok = mapgen::writeMap(plan, maps) && ok;
    return ok ? 0 : 1;
}
