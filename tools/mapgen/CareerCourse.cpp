/*
 * Turns a career level into a line of points with a height at each, and tells how any spot on the
 * map lies to that line. careerRoute reads the points; Course adds heights and running distances,
 * and its nearest() and at() go from a position to a distance along the line and back. The
 * remaining functions work from such points or from the plan's bounds to widen turns, list lines
 * to clear, paint the map's edge and tell inside from outside.
 */
#include "CareerCourse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace mapgen {

Route careerRoute(const std::filesystem::path& levels, int level, int startPoint) {
    const nlohmann::json career = readJson(levels / "career.json");
    const std::vector<nlohmann::json> list = levelList(levels, career["levels"]);
    Route r;
    // A negative startPoint means the truck start; otherwise it indexes the spawnpoints from 0.
    r.points.push_back(startPoint < 0
                           ? xz(career["truckStart"]["position"])
                           : xz(career["spawnpoints"][std::size_t(startPoint)]["position"]));
    // Levels count from 1, so level 9 is list[8]. A number outside the list leaves a route of the
    // start alone.
    if (level >= 1 && std::size_t(level) <= list.size()) addGoals(r, list[std::size_t(level - 1)]);
    return r;
}

Course::Course(const Route& route, std::vector<float> heights)
    : points_(route.points), heights_(std::move(heights)) {
    if (heights_.size() != points_.size())
        std::fprintf(stderr, "a course of %zu points has %zu heights\n", points_.size(),
                     heights_.size());
    // A mismatch is reported but not fatal: surplus heights are dropped and missing ones become 0,
    // so both lists can share an index.
    heights_.resize(points_.size(), 0.0f);
    // Distance from the start to each point: (0,0), (30,40), (30,100) give 0, 50, 110.
    along_.push_back(0.0f);
    for (std::size_t i = 1; i < points_.size(); ++i)
        along_.push_back(along_.back() + glm::length(points_[i] - points_[i - 1]));
}

CourseNear Course::nearest(glm::vec2 p) const {
    // Needs at least one point, as front() of an empty vector is undefined. With exactly one, no
    // leg is tried and the distance stays infinite.
    CourseNear best{std::numeric_limits<float>::infinity(), heights_.front(), 0.0f, 0, 0.0f};
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const glm::vec2 a = points_[i], ab = points_[i + 1] - a;
        const float len2 = glm::dot(ab, ab);
        // The clamp keeps the foot on the leg, and a leg of no length uses its start instead of
        // dividing by zero.
        const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const float d = glm::length(p - (a + ab * t));
        if (d < best.distance)
            best = {d, glm::mix(heights_[i], heights_[i + 1], t),
                    glm::mix(along_[i], along_[i + 1], t), i, t};
    }
    return best;
}

glm::vec2 Course::at(float along) const {
    // The last leg takes whatever lies beyond the end, and the clamp turns that into the last
    // point; a negative distance gives the first.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i)
        if (along <= along_[i + 1] || i + 2 == points_.size()) {
            const float span = along_[i + 1] - along_[i];
            const float t = span > 0 ? std::clamp((along - along_[i]) / span, 0.0f, 1.0f) : 0.0f;
            return glm::mix(points_[i], points_[i + 1], t);
        }
    return points_.front();
}

float landing(const Course& course, glm::vec2 p, float radius, float fade) {
    float near = 0.0f;
    // The largest value wins, so neighbouring circles do not add up. With radius 40 and fade 30,
    // smooth01 gets 0 at 40 m and 1 at 70 m.
    for (glm::vec2 g : course.points())
        near = std::max(near, 1.0f - smooth01((glm::length(p - g) - radius) / fade));
    return near;
}

nlohmann::json clearedRoutes(const Route& course, float side, const std::vector<float>& rings) {
    auto line = [](std::initializer_list<glm::vec2> points) {
        nlohmann::json l = nlohmann::json::array();
        for (glm::vec2 p : points)
            l.push_back({std::round(p.x * 10) / 10, std::round(p.y * 10) / 10});
        return l;
    };
    nlohmann::json routes = nlohmann::json::array();
    const std::vector<glm::vec2>& p = course.points;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const glm::vec2 along = p[i + 1] - p[i];
        // Normalizing a leg of no length would divide by zero.
        if (glm::length(along) < 1e-3f) continue;
        const glm::vec2 across = glm::normalize(glm::vec2(-along.y, along.x)) * side;
        routes.push_back(line({p[i], p[i + 1]}));
        routes.push_back(line({p[i] + across, p[i + 1] + across}));
        routes.push_back(line({p[i] - across, p[i + 1] - across}));
    }
    for (glm::vec2 at : p)
        for (float ring : rings) {
            nlohmann::json round = nlohmann::json::array();
            // Thirteen points in steps of 30 degrees; the last falls on the first and closes the
            // ring.
            for (int k = 0; k <= 12; ++k) {
                const float a = float(k) * 0.5235988f;
                const glm::vec2 q = at + ring * glm::vec2(std::cos(a), std::sin(a));
                round.push_back({std::round(q.x * 10) / 10, std::round(q.y * 10) / 10});
            }
            routes.push_back(round);
        }
    return routes;
}

void paintWithRim(Plan& plan, std::function<void(glm::vec2, float, float, Paint&)> paint) {
    // Origin, size and rim width are copied here, so they must be set before this call.
    plan.paint = [paint = std::move(paint), origin = plan.origin, far = plan.origin + plan.size,
                  width = plan.rimWidth](glm::vec2 p, float off, float height, Paint& w) {
        paint(p, off, height, w);
        const float edge =
            std::min(std::min(p.x - origin.x, far.x - p.x), std::min(p.y - origin.y, far.y - p.y));
        // With a width of 50 m, smooth01 gets 1 at 20 m from the edge and 0 at 40 m, so the rock
        // ends short of the full width.
        const float rock = smooth01(std::max(0.0f, 1.0f - edge / width) * 2.5f - 0.5f);
        const float sum = w[0] + w[1] + w[2] + w[3];
        // Scales the weights to leave room for the rock, so that all four then sum to 1.
        if (sum > 0.0f)
            for (float& k : w)
                k *= (1.0f - rock) / sum;
        w[3] += rock;
    };
}

bool insideRing(const std::vector<glm::vec2>& ring, glm::vec2 p) {
    bool in = false;
    // Counts the edges crossed to the right of p; an odd count is inside. Starting j at the last
    // point closes the ring. Level edges fail the first test, so the division never meets zero.
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
            in = !in;
    return in;
}

} // namespace mapgen
