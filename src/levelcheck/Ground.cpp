/*
 * Measures a map's ground and the props on it without running a level. Ground::load scatters the
 * props into a temporary scene and keeps of each only a Solid, its outline from above as a circle
 * or a turned rectangle, along with the problems logged on the way. nearestSolid asks each Solid
 * near a point for its distance, while grade samples the map's heights.
 */
#include "levelcheck/Ground.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/terrain/MapLoader.h"
#include "scenes/GameplayProps.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace mh::levelcheck {
namespace {

struct Bounds {
    // Starts inside out, so the first point sets both corners and a shape without points is still
    // recognised as empty.
    glm::vec3 lo{1e30f}, hi{-1e30f};
    void add(glm::vec3 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bool empty() const { return lo.x > hi.x; }
};

/// The collider's shape in its object's own frame, before the object's scale.
std::optional<Bounds> localBounds(const GameObject& object, float& radius) {
    Bounds b;
    // Negative means that the outline is a rectangle; only an upright capsule sets a radius.
    radius = -1.0f;
    if (const auto* c = object.getComponent<CapsuleCollider>(); c && !c->isTrigger) {
        // A capsule cannot be shorter than its two round ends: height 1 with radius 0.8 gives 0.8
        // here, not 0.5.
        const float half = std::max(c->height * 0.5f, c->radius);
        glm::vec3 extent(c->radius);
        if (c->direction == CapsuleCollider::Axis::X) extent.x = half;
        if (c->direction == CapsuleCollider::Axis::Y) extent.y = half;
        if (c->direction == CapsuleCollider::Axis::Z) extent.z = half;
        b.add(c->center - extent);
        b.add(c->center + extent);
        // Standing up, it meets the ground as a circle.
        if (c->direction == CapsuleCollider::Axis::Y) radius = c->radius;
    } else if (const auto* c = object.getComponent<BoxCollider>(); c && !c->isTrigger) {
        b.add(c->center - c->size * 0.5f);
        b.add(c->center + c->size * 0.5f);
    } else if (const auto* c = object.getComponent<ConvexHullCollider>();
               c && !c->isTrigger && c->points) {
        for (const glm::vec3& p : *c->points)
            b.add(c->center + p);
    } else if (const auto* c = object.getComponent<MeshCollider>(); c && !c->isTrigger) {
        for (const glm::vec3& p : c->vertices)
            b.add(c->center + p);
    }
    if (b.empty()) return std::nullopt;
    return b;
}

} // namespace

float Solid::distance(glm::vec2 p) const {
    // Height is ignored, and the offset is turned into the object's frame, where the rectangle's
    // sides lie along the axes.
    const glm::vec3 d = toLocal * (glm::vec3(p.x, 0.0f, p.y) - glm::vec3(centre.x, 0, centre.z));
    if (radius >= 0.0f) return std::max(0.0f, glm::length(glm::vec2(d.x, d.z)) - radius);
    // With half sizes (2, 1), a point at (5, 5) lies (3, 4) outside and so 5 away; inside, both
    // parts clamp to 0.
    const glm::vec2 out = glm::max(glm::abs(glm::vec2(d.x, d.z)) - half, glm::vec2(0.0f));
    return glm::length(out);
}

std::optional<Solid> Solid::of(const GameObject& object, std::string name) {
    float radius = -1.0f;
    const auto bounds = localBounds(object, radius);
    if (!bounds) return std::nullopt;
    const Transform& t = object.transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    Solid s;
    s.name = std::move(name);
    const glm::vec3 position = t.position();
    s.at = {position.x, position.z};
    s.centre = t.transformPoint((bounds->lo + bounds->hi) * 0.5f);
    // Undoes the rotation alone. The scale goes into the half sizes instead, which keeps distances
    // in world units.
    s.toLocal = glm::inverse(t.rotation());
    const glm::vec3 half = (bounds->hi - bounds->lo) * 0.5f * scale;
    s.half = {half.x, half.z};
    // Under uneven scale the larger factor is used, so the circle covers the stretched shape.
    if (radius >= 0.0f) s.radius = radius * std::max(scale.x, scale.z);
    return s;
}

std::shared_ptr<const Ground> Ground::load(const std::filesystem::path& dataDir,
                                           const std::string& name) {
    auto ground = std::make_shared<Ground>();
    ground->name_ = name;
    // Must exist before the map is loaded, so that messages from loading and scattering are both
    // caught.
    LogCapture log;
    ground->map_ = MapLoader::load(dataDir / "maps" / name);
    // The props as a gameplay scene scatters them, colliders and all; only the outlines stay.
    // All of them: a lower graphics setting only thins them out.
    Scene scene("levelcheck");
    float& density = GraphicsSettings::current().scatterDensity;
    // `density` refers to the process-wide setting, which is why its value is kept and put back
    // after scattering.
    const float setting = density;
    density = 1.0f;
    gameplay::scatter(scene, *ground->map_);
    density = setting;
    if (GameObject* root = scene.findByName("Scatter"))
        for (const auto& child : root->children())
            if (auto solid = Solid::of(*child, "a \"" + child->name() + "\" prop"))
                ground->solids_.push_back(std::move(*solid));
    for (const LogLine& line : log.lines()) {
        if (line.level != LogLevel::Info) ground->problems_.push_back(line.text);
        // The loader's errors are the ones that give flat ground for a map it cannot use.
        if (line.level == LogLevel::Error && line.text.rfind("Map \"", 0) == 0)
            ground->broken_ = true;
    }
    return ground;
}

// The steepest slope, up or down, from p to 16 points on each of two circles; the inner one finds
// bumps the outer steps over. Height 10 at p and 11.5 at 5 units away gives 0.3.
float Ground::grade(glm::vec2 p, float radius) const {
    constexpr int kDirections = 16;
    const float here = map_->height(p.x, p.y);
    float steepest = 0.0f;
    for (float r : {radius * 0.5f, radius}) {
        // A radius of zero has no circle to sample and would divide by zero below.
        if (r <= 0.0f) continue;
        for (int i = 0; i < kDirections; ++i) {
            const float a = float(i) * 6.2831853f / float(kDirections);
            const glm::vec2 q = p + r * glm::vec2(std::cos(a), std::sin(a));
            steepest = std::max(steepest, std::abs(map_->height(q.x, q.y) - here) / r);
        }
    }
    return steepest;
}

std::optional<NearSolid> nearestSolid(const std::vector<Solid>& solids, glm::vec2 p, float reach) {
    std::optional<NearSolid> best;
    for (const Solid& s : solids) {
        // Nothing a map scatters is anywhere near this wide: skip the far ones cheaply.
        if (glm::length(s.at - p) > reach + 50.0f) continue;
        const float d = s.distance(p);
        // A solid exactly at `reach` does not count, and of two equally near the earlier stays.
        // The result points into `solids`, so it holds only while that vector lives unchanged.
        if (d < reach && (!best || d < best->distance)) best = NearSolid{&s, d};
    }
    return best;
}

} // namespace mh::levelcheck
