/*
 * Converts between an object's local pose and its world pose by walking up the parent chain. The
 * world setters turn their argument into the parent's frame and go through the local setters,
 * which report the change. An object without a parent has equal local and world values.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/TransformMoves.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mh {

// Only this object is noted and gets a new version, although its children's world poses move with
// it.
void Transform::changed() {
    ++version_;
    TransformMoves::note(*owner_);
}

const Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

glm::mat4 Transform::localToWorld() const {
    // Applied right to left: scale, then rotation, then translation, so the object's own scale
    // does not stretch its offset from the parent.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
    const Transform* p = parent();
    return p ? p->localToWorld() * local : local;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

// Multiplies the scales axis by axis and ignores rotations, so under a rotated parent with uneven
// scale it can differ from the stretch in localToWorld().
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(const glm::quat& world) {
    const Transform* p = parent();
    // Solves parent * local = world for local, hence the inverse on the left.
    setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::setPositionAndRotation(const glm::vec3& world, const glm::quat& rot) {
    setPosition(world);
    setRotation(rot);
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

} // namespace mh
