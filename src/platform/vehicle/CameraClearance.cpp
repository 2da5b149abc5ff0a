#include "platform/vehicle/CameraClearance.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace mh {
namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
// How far below the camera the ground under the water is looked for: deeper than any pond.
constexpr float kWaterProbe = 60.0f;
// Things the ray meets before the ground (the truck, a rock in the water) that it looks past.
constexpr int kProbeTries = 4;
// Boxes one above another (the body, the cab on it) lifted out of one after the other.
constexpr int kLiftPasses = 4;

/// How far `p` must rise to leave `box` grown by `margin`; 0 when it lies outside.
float riseOutOf(const BoxCollider& box, glm::vec3 p, float margin) {
    const Transform& t = box.gameObject().transform();
    const glm::vec3 scale = glm::max(glm::abs(t.lossyScale()), glm::vec3(1e-4f));
    const glm::vec3 local = t.inverseTransformPoint(p) - box.center;
    const glm::vec3 half = glm::abs(box.size) * 0.5f + margin / scale;
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(local[i]) < half[i])) return 0.0f;
    // Straight up, in the box's frame: the first face it crosses on the way out.
    const glm::vec3 up = glm::inverse(t.rotation()) * kUp / scale;
    float rise = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i)
        if (std::abs(up[i]) > 1e-6f)
            rise = std::min(rise, ((up[i] > 0.0f ? half[i] : -half[i]) - local[i]) / up[i]);
    return rise == std::numeric_limits<float>::max() ? 0.0f : std::max(rise, 0.0f);
}

/// The most any shown box of `go` and its shown children needs `p` to rise.
float riseOutOfAll(const GameObject& go, glm::vec3 p) {
    if (!go.activeInHierarchy()) return 0.0f;
    float rise = 0.0f;
    for (const auto& c : go.components())
        if (c->className() == BoxCollider::kClassName) {
            const auto& box = static_cast<const BoxCollider&>(*c);
            if (box.enabled() && !box.isTrigger)
                rise = std::max(rise, riseOutOf(box, p, CameraClearance::kOffBody));
        }
    for (const auto& child : go.children())
        rise = std::max(rise, riseOutOfAll(*child, p));
    return rise;
}

} // namespace

glm::vec3 CameraClearance::lift(glm::vec3 p, const GameObject& followed) {
    // Water first: rising out of the truck never takes the camera back under it.
    return outsideBody(aboveWater(p), followed);
}

glm::vec3 CameraClearance::aboveWater(glm::vec3 p) {
    glm::vec3 from = p;
    for (int tries = 0; tries < kProbeTries; ++tries) {
        auto hit = Physics::raycast(from, -kUp, kWaterProbe);
        if (!hit) return p;
        const GameObject* on = hit->object.get();
        const auto* ground = on ? on->getComponent<TerrainCollider>() : nullptr;
        if (ground) {
            const float depth =
                ground->surfaceMap
                    ? ground->surfaceMap->sample(hit->point.x, hit->point.z).waterDepth
                    : 0.0f;
            if (depth > 0.0f) p.y = std::max(p.y, hit->point.y + depth + kAboveWater);
            return p;
        }
        // The truck, a rock in the pond: the water stands on the ground below them.
        from = hit->point - kUp * 0.02f;
    }
    return p;
}

glm::vec3 CameraClearance::outsideBody(glm::vec3 p, const GameObject& followed) {
    for (int pass = 0; pass < kLiftPasses; ++pass) {
        const float rise = riseOutOfAll(followed, p);
        if (!(rise > 0.0f)) break;
        p.y += rise + 1e-3f;
    }
    return p;
}

} // namespace mh
