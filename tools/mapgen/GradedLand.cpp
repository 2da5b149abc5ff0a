#include "GradedLand.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace mapgen {
namespace {

// Metres from a track's middle that stay level, round a goal, and over which it meets the land.
constexpr float kLevelWidth = 16.0f, kPad = 28.0f, kShoulder = 30.0f;
// The generator's ground with no swell and no hills: where every track starts from.
constexpr float kGround = 2.0f;

struct Leg {
    glm::vec2 a, b;
    float ha, hb; // the land's height at each end
};

} // namespace

void gradeRoutes(Plan& plan, Land land) {
    plan.rolling = 0.0f; // the land is all the swell there is, tracks and all
    std::vector<Leg> legs;
    std::vector<glm::vec2> corners;
    for (const Route& r : plan.routes) {
        for (std::size_t i = 0; i + 1 < r.points.size(); ++i)
            legs.push_back(
                {r.points[i], r.points[i + 1], land(r.points[i]), land(r.points[i + 1])});
        corners.insert(corners.end(), r.points.begin(), r.points.end());
    }
    plan.shape = [legs, corners, land](glm::vec2 p, float, float height) {
        const float wild = height + land(p);
        // The track's height at its point nearest to p.
        float nearest = std::numeric_limits<float>::max(), track = 0.0f;
        for (const Leg& leg : legs) {
            const glm::vec2 ab = leg.b - leg.a;
            const float len2 = glm::dot(ab, ab);
            const float t = len2 > 0 ? std::clamp(glm::dot(p - leg.a, ab) / len2, 0.0f, 1.0f) : 0;
            const float d = glm::length(p - (leg.a + ab * t));
            if (d < nearest) {
                nearest = d;
                track = glm::mix(leg.ha, leg.hb, t);
            }
        }
        // Level well beyond the worn track: a truck leaving a goal swings wide before it
        // settles on the next leg, most of all round each goal.
        float wildness = smooth01((nearest - kLevelWidth) / kShoulder);
        for (glm::vec2 c : corners)
            wildness = std::min(wildness, smooth01((glm::length(p - c) - kPad) / kShoulder));
        return glm::mix(kGround + track, wild, wildness);
    };
}

} // namespace mapgen
