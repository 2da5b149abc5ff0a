#pragma once

// A career level on a map of its own: its route from the start point through its goals, read
// from the level file, with the heights its plan gives the points, so a plan can carve the
// ground around the course (a ridge under it, a shelf along a mountainside, a river across it).

#include "MapPlan.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

namespace mapgen {

/// Career level `level` (1-based): where its truck starts (spawnpoint `startPoint` of
/// career.json, or its "truckStart" for -1), then its goals in order.
Route careerRoute(const std::filesystem::path& levels, int level, int startPoint);

/// The point of a course nearest a place on the ground.
struct CourseNear {
    float distance;  // m from the course
    float height;    // the course's height there
    float along;     // m from the course's start
    std::size_t leg; // the leg it lies on (leg i runs from point i to point i + 1)
    float t;         // 0..1 along that leg
};

/// A route with a height at each point; between points the height runs straight along the leg.
class Course {
public:
    /// Needs as many heights as points; a wrong count is reported and the missing ones are 0.
    Course(const Route& route, std::vector<float> heights);
    CourseNear nearest(glm::vec2 p) const;
    float length() const { return along_.back(); }
    const std::vector<glm::vec2>& points() const { return points_; }
    /// The place `along` metres from the start.
    glm::vec2 at(float along) const;

private:
    std::vector<glm::vec2> points_;
    std::vector<float> heights_;
    std::vector<float> along_;
};

/// 0..1: how near p lies to one of the course's points, where the track turns: 1 within
/// `radius` m, fading out over `fade` m more.
float landing(const Course& course, glm::vec2 p, float radius, float fade);

/// The map's "routes", which the trees, rocks and bushes keep off: the course itself, a line
/// `side` m either side of every leg and rings of the given radii round every point, so a truck
/// that comes out of a turn wide, as the autopilot does, finds open ground.
nlohmann::json clearedRoutes(const Route& course, float side, const std::vector<float>& rings);

/// Sets the plan's paint to `paint`, with the map's rim kept bare rock as the generator paints
/// it, whatever `paint` makes of the ground below.
void paintWithRim(Plan& plan, std::function<void(glm::vec2, float, float, Paint&)> paint);

/// Inside a closed ring of points (its last point joins its first).
bool insideRing(const std::vector<glm::vec2>& ring, glm::vec2 p);

} // namespace mapgen
