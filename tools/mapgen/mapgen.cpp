// Writes the game's maps: rolling hills from seeded noise, with the levels' routes worn into
// them as gentle tracks, mud pits on the way and ponds beside. Every map is rebuilt from its
// seed, so running this twice gives the same files.
//
//   mudhaul-mapgen DATA_DIR        (DATA_DIR holds levels/ and receives maps/NAME/)
#include "MapWriter.h"
#include "Plans.h"

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path data = argv[1], levels = data / "levels", maps = data / "maps";
    std::vector<mapgen::Plan> plans;
    for (const mapgen::PlanMaker& make : mapgen::allPlans())
        plans.push_back(make(levels));
    std::sort(plans.begin(), plans.end(),
              [](const mapgen::Plan& a, const mapgen::Plan& b) { return a.name < b.name; });
    bool ok = true;
    for (const mapgen::Plan& plan : plans)
        ok = mapgen::writeMap(plan, maps) && ok;
    return ok ? 0 : 1;
}
