// The mountain pass of career level 14: from a valley floor the road zigzags up a steep rock
// face in long shelves, turning at hairpin flags, crosses a boggy col between high peaks and
// drops down the far side to the finish.
#include "CareerCourse.h"
#include "Plans.h"

#include <memory>

namespace mapgen {
namespace {

constexpr int kLevel = 14, kStartPoint = 3;
// The road's height at the start, at each hairpin flag, on the col and at the finish.
const std::vector<float> kHeights = {5, 30, 70, 110, 150, 190, 198, 150};
constexpr std::size_t kCol = 6; // the course's point on the col

/// The mountainside the road is cut into: heights spread from points all along the road,
/// the nearest counting most, so the face between two shelves climbs from one to the next.
class Face {
public:
    explicit Face(const Course& course) {
        for (float s = 0.0f; s <= course.length(); s += 20.0f) {
            const glm::vec2 at = course.at(s);
            points_.push_back(at);
            heights_.push_back(course.nearest(at).height);
        }
    }
    float at(glm::vec2 p) const {
        float sum = 0.0f, weight = 0.0f;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const glm::vec2 d = p - points_[i];
            const float w = 1.0f / (glm::dot(d, d) + 400.0f);
            sum += w * w * heights_[i];
            weight += w * w;
        }
        return sum / weight;
    }

private:
    std::vector<glm::vec2> points_;
    std::vector<float> heights_;
};

/// Metres of level road either side of the line at p: a shelf along the face, widening into a
/// broad pad round each hairpin, where a truck swings wide as it turns.
float shelfHalf(const Course& course, glm::vec2 p) {
    return 15.0f + 45.0f * landing(course, p, 60.0f, 40.0f);
}

/// The road's height at p: its grade between the hairpins, level across each hairpin's pad
/// so the two shelves that meet there meet at one height.
float road(const Course& course, glm::vec2 p, const CourseNear& n) {
    float h = n.height;
    for (std::size_t i = 0; i < course.points().size(); ++i) {
        const float pad = 1.0f - smooth01((glm::length(p - course.points()[i]) - 60.0f) / 90.0f);
        if (pad > 0.0f) h = glm::mix(h, kHeights[std::min(i, kHeights.size() - 1)], pad);
    }
    return h;
}

Plan passPlan(const std::filesystem::path& levels) {
    Plan plan = makePlan("pass", {-30, -560}, {1710, 920}, 2.5f, 141, 0.0f, 0.0f);
    plan.rimWidth = 60.0f;
    const Route route = careerRoute(levels, kLevel, kStartPoint);
    plan.routes.push_back(route);
    plan.extra["routes"] = clearedRoutes(route, 18.0f, {28.0f, 55.0f, 80.0f});
    auto course = std::make_shared<const Course>(route, kHeights);
    auto face = std::make_shared<const Face>(*course);
    const glm::vec2 col = route.points.size() > kCol ? route.points[kCol] : glm::vec2(0);
    const int seed = plan.seed;
    plan.shape = [course, face, seed](glm::vec2 p, float, float) {
        const CourseNear n = course->nearest(p);
        // Peaks rise away from the road; crags break the face.
        const float peaks = smooth01((n.distance - 70.0f) / 260.0f) *
                            (40.0f + 90.0f * (fbm(p.x, p.y, 260.0f, 3, seed) * 0.5f + 0.5f));
        const float crags =
            5.0f * fbm(p.x, p.y, 30.0f, 3, seed + 1) * smooth01((n.distance - 16.0f) / 30.0f);
        const float wild = face->at(p) + peaks + crags;
        return glm::mix(road(*course, p, n), wild,
                        smooth01((n.distance - shelfHalf(*course, p)) / 32.0f));
    };
    paintWithRim(plan, [course, col, seed](glm::vec2 p, float off, float height, Paint& w) {
        const CourseNear n = course->nearest(p);
        const float patch = fbm(p.x, p.y, 28.0f, 2, seed + 7) * 0.5f + 0.5f;
        // Alpine grass low down and on the shelves' edges, rock above and on the crags; the
        // col's peat is churned to mud on the road.
        const float rock = smooth01((height - 40.0f) / 40.0f) *
                           smooth01((n.distance - shelfHalf(*course, p) - 10.0f * patch) / 12.0f);
        const float peat = 1.0f - smooth01((glm::length(p - col) - 90.0f) / 40.0f);
        const float track = 1.0f - off;
        w = {track * (1.0f - peat) + 0.2f * patch, (1.0f - track) * (1.0f - rock),
             peat * (track + 0.4f * patch) * 2.0f, rock * (0.9f + 0.4f * patch)};
    });
    plan.extra["sun"] = {{"direction", {0.4, 0.75, -0.5}}, {"color", {1.0, 0.98, 0.94}}};
    plan.extra["sky"] = {{"zenith", {0.1, 0.26, 0.62}},
                         {"horizon", {0.62, 0.74, 0.9}},
                         {"ground", {0.32, 0.32, 0.32}}};
    plan.extra["fog"] = {{"distance", 1500}};
    return plan;
}

} // namespace

[[maybe_unused]] const bool added =
    addPlan([](const std::filesystem::path& levels) { return passPlan(levels); });

} // namespace mapgen
