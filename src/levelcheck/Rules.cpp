/*
 * Derives the level rules from the trucks' sizes, taking the most demanding truck for each figure;
 * the editor's rules start as the career's and then set four fields of their own.
 */
#include "levelcheck/Rules.h"

#include "scenes/ShippedTrucks.h"

#include <algorithm>

namespace mh::levelcheck {

void Rules::fitTrucks(const std::vector<TruckSettings>& trucks) {
    // An empty list leaves the fields as they were; otherwise wadingDepth would end up as the 1e9
    // seed.
    if (trucks.empty()) return;
    float widest = 0.0f, longest = 0.0f, bottom = 0.0f, top = 1e9f, hubs = 1e9f;
    for (const TruckSettings& t : trucks) {
        hubs = std::min(hubs, t.wheel.radius);
        widest = std::max(widest, t.bodySize.x);
        longest = std::max(longest, t.bodySize.z);
        bottom = std::max(bottom, t.groundClearance);
        top = std::min(top, t.groundClearance + t.bodySize.y);
    }
    goalClearance = 0.5f * widest;
    startClearance = 0.5f * longest;
    truckReach = 0.5f * longest;
    startSpacing = longest;
    bodyBottom = bottom;
    // A highest underside of 1.5 over a lowest roof of 1.2 gives the band 1.5 to 1.5, not an
    // inverted one.
    bodyTop = std::max(bottom, top);
    wadingDepth = hubs;
}

Rules careerRules() {
    Rules rules;
    rules.fitTrucks(shippedTrucks().trucks);
    return rules;
}

Rules editorRules() {
    Rules rules = careerRules();
    rules.careerTables = false;
    rules.limitField = "timeLimit";
    rules.truck = 0;
    rules.fasterTruck = -1;
    return rules;
}

} // namespace mh::levelcheck
