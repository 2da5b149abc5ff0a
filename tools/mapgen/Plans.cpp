/*
 * Keeps the plan makers in a list built on first use, so static initialisers can add to it in
 * whatever order the files start up.
 */
#include "Plans.h"

namespace mapgen {
namespace {

std::vector<PlanMaker>& plans() {
    static std::vector<PlanMaker> list;
    return list;
}

} // namespace

bool addPlan(PlanMaker maker) {
    plans().push_back(std::move(maker));
    return true;
}

const std::vector<PlanMaker>& allPlans() {
    return plans();
}

} // namespace mapgen
