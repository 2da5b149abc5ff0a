/*
 * Turns its object in lateUpdate toward the object found with the tag Checkpoint. The search runs
 * afresh each time, so the arrow moves on once it yields another checkpoint.
 */
#include "play/PointAtNextTarget.h"

#include "platform/core/Engine.h"
#include "platform/math/Rotation.h"

#include <glm/geometric.hpp>

namespace mh {

Ref<PointAtNextTarget> PointAtNextTarget::Instance;

void PointAtNextTarget::lateUpdate() {
    Target = Engine::current().findWithTag("Checkpoint");
    LookAtNextTarget();
}

void PointAtNextTarget::LookAtNextTarget() {
    // With no checkpoint found the arrow keeps its last rotation.
    if (!Target) return;
    glm::vec3 to = Target->transform().position() - transform().position();
    // Standing on the target leaves no direction: keep the last one.
    if (glm::length(to) < 1e-5f) return;
    transform().setRotation(lookRotation(to, {0.0f, 1.0f, 0.0f}));
}

const HandlerTable& PointAtNextTarget::handlers() const {
    static const HandlerTable table{{"LookAtNextTarget", &PointAtNextTarget::LookAtNextTarget}};
    return table;
}

} // namespace mh
