// The caldera of career level 9: an old volcano on a plain. The track climbs the outer cone
// onto the rim, follows the rim round over its high points and four boggy saddles, then runs
// down a spur inside to the muddy shore of the crater lake. The inner walls are sheer rock.
#include "CareerCourse.h"
#include "Plans.h"

#include <memory>

namespace mapgen {
namespace {

constexpr int kLevel = 9, kStartPoint = 0;
constexpr glm::vec2 kCentre{300, 500};
// The course's height at the start on the plain, at each checkpoint round the rim, and at
// the lake shore.
const std::vector<float> kHeights = {4, 46, 54, 44, 58, 48, 52, 4};
constexpr std::size_t kRimFirst = 1, kRimLast = 6; // the checkpoints on the rim

// m of level ground either side of the track on the rim: the autopilot, like a player, comes
// out of a turn wide and makes for the next checkpoint from there.
constexpr float kCrestHalf = 22.0f;
constexpr float kLake = 150.0f;  // m, the radius of the crater lake
constexpr float kShore = 280.0f; // m, where the muddy shore ends

/// A dip in the rim where rain stands and the ground turns to bog.
struct Saddle {
    glm::vec2 at;
    float radius; // m of bog round the lowest point
    float dip;    // m below the rim line
};
const Saddle kSaddles[] = {{{195, 107}, 150.0f, 3.0f},
                           {{588, 212}, 190.0f, 5.0f},
                           {{693, 605}, 150.0f, 3.0f},
                           {{405, 893}, 180.0f, 4.0f}};

float saddleDip(glm::vec2 p) {
    float dip = 0.0f;
    for (const Saddle& s : kSaddles)
        dip = std::max(dip, s.dip * (1.0f - smooth01(glm::length(p - s.at) / (s.radius * 2.5f))));
    return dip;
}

float bog(glm::vec2 p) {
    float wet = 0.0f;
    for (const Saddle& s : kSaddles)
        wet = std::max(wet, smooth01((1.0f - glm::length(p - s.at) / s.radius) * 3.0f));
    return wet;
}

/// The ground a crest line makes: level for `kCrestHalf` m (wider round its points, where the
/// track turns), then falling away: sheer from the rim into the crater, gently toward the plain
/// and down the flanks of the spur that leads to the lake.
float crestGround(const Course& crest, glm::vec2 p, bool crater, bool sheer) {
    const CourseNear n = crest.nearest(p);
    const float knoll = landing(crest, p, 40.0f, 30.0f);
    const float out = std::max(0.0f, n.distance - kCrestHalf - 25.0f * knoll);
    const float drop = crater && sheer
                           ? std::min(out, 40.0f) * 0.8f + std::max(0.0f, out - 40.0f) * 0.3f
                           : out * (crater ? 0.3f : 0.24f);
    return n.height - saddleDip(p) - drop;
}

float craterFloor(glm::vec2 p, int seed) {
    const float r = glm::length(p - kCentre);
    return -4.0f + 7.0f * smooth01((r - kLake + 50.0f) / 90.0f) +
           5.0f * smooth01((r - kShore) / 150.0f) + 2.0f * fbm(p.x, p.y, 60.0f, 2, seed);
}

Plan calderaPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("caldera", {-400, -200}, {1400, 1400}, 2.5f, 91, 0.0f, 0.0f);
    plan.rimWidth = 60.0f;
    const Route route = careerRoute(levels, kLevel, kStartPoint);
    plan.routes.push_back(route);
    plan.extra["routes"] = clearedRoutes(route, 18.0f, {28.0f});
    auto course = std::make_shared<const Course>(route, kHeights);
    // The rim all the way round, the side not driven too.
    Route rim;
    std::vector<float> rimHeights;
    for (std::size_t i = kRimFirst; i <= kRimLast + 1 && i < route.points.size(); ++i) {
        const std::size_t k = i > kRimLast ? kRimFirst : i;
        rim.points.push_back(route.points[k]);
        rimHeights.push_back(kHeights[k]);
    }
    auto ring = std::make_shared<const Course>(rim, rimHeights);
    // The ways on and off the rim: the climb from the plain and the spur down to the lake.
    const std::size_t last = route.points.size() - 1;
    auto climb =
        std::make_shared<const Course>(Route{{route.points[0], route.points[kRimFirst]}},
                                       std::vector<float>{kHeights[0], kHeights[kRimFirst]});
    auto spur = std::make_shared<const Course>(
        Route{{route.points[std::min(kRimLast, last)], route.points[last]}},
        std::vector<float>{kHeights[kRimLast], kHeights.back()});
    const int seed = plan.seed;
    plan.shape = [course, ring, climb, spur, seed](glm::vec2 p, float, float) {
        const bool crater = insideRing(ring->points(), p);
        const float plain = 3.0f + 5.0f * (fbm(p.x, p.y, 260.0f, 3, seed) * 0.5f + 0.5f);
        const float floor = crater ? craterFloor(p, seed) : plain;
        const float rough = fbm(p.x, p.y, 35.0f, 3, seed + 1) * 2.5f *
                            smooth01((course->nearest(p).distance - kCrestHalf) / 20.0f);
        const float crest =
            std::max({crestGround(*ring, p, crater, true), crestGround(*climb, p, crater, false),
                      crestGround(*spur, p, crater, false)});
        return std::max(floor, crest + rough);
    };
    paintWithRim(plan, [course, seed](glm::vec2 p, float off, float height, Paint& w) {
        const CourseNear n = course->nearest(p);
        const float r = glm::length(p - kCentre);
        const float patch = fbm(p.x, p.y, 30.0f, 2, seed + 7) * 0.5f + 0.5f;
        // Bare rock high up off the track, grass lower down, mud on the saddles and the shore.
        const float high =
            smooth01((height - 18.0f) / 14.0f) * smooth01((n.distance - kCrestHalf - 3.0f) / 8.0f);
        const float track = 1.0f - off;
        const float shore = r < kShore ? smooth01((kShore - r) / 20.0f) : 0.0f;
        const float wet = std::max(bog(p) * (1.0f - smooth01((n.distance - kCrestHalf) / 8.0f)),
                                   shore * (height < 6.0f ? 1.0f : 0.0f));
        w = {track + 0.25f * patch * (1.0f - high), (1.0f - track) * (1.0f - high), wet * 12.0f,
             high * (0.8f + 0.5f * patch)};
    });
    // Thin woods on the plain and in the crater; the bare cone between.
    plan.extra["propSets"] = nlohmann::json::array({{{"name", "trees"},
                                                     {"meshes", {"tree_pine", "tree_round"}},
                                                     {"density", {{"grass", 7}}},
                                                     {"minScale", 0.8},
                                                     {"maxScale", 1.4},
                                                     {"collider", "capsule"},
                                                     {"keepOff", 9}},
                                                    {{"name", "bushes"},
                                                     {"meshes", {"bush"}},
                                                     {"density", {{"grass", 16}, {"mud", 6}}},
                                                     {"collider", "none"},
                                                     {"keepOff", 4}},
                                                    {{"name", "rocks"},
                                                     {"meshes", {"rock"}},
                                                     {"density", {{"rock", 22}}},
                                                     {"minScale", 0.6},
                                                     {"maxScale", 2.2},
                                                     {"collider", "hull"},
                                                     {"keepOff", 9}},
                                                    {{"name", "grass"},
                                                     {"meshes", {"grass_tuft"}},
                                                     {"density", {{"grass", 100}}},
                                                     {"collider", "none"},
                                                     {"keepOff", 3}}});
    plan.extra["sun"] = {{"direction", {-0.35, 0.8, -0.45}}, {"color", {1.0, 0.96, 0.88}}};
    plan.extra["sky"] = {{"zenith", {0.16, 0.36, 0.78}},
                         {"horizon", {0.66, 0.78, 0.93}},
                         {"ground", {0.3, 0.29, 0.25}}};
    plan.extra["fog"] = {{"distance", 1400}};
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return calderaPlan(levels); });

} // namespace mapgen
