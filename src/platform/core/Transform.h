#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace mh {

class GameObject;

/// Position, rotation and scale of a scene object, local to its parent. World values are
/// derived from the parent chain on each read; scenes are small enough not to cache them.
/// Conventions: y up, +z forward, +x right.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        changed();
    }
    void setLocalRotation(const glm::quat& r) {
        localRotation_ = glm::normalize(r);
        changed();
    }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        changed();
    }

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    void setPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorld() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }

    void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
    /// Rotates by q applied in the object's own frame.
    void rotateLocal(const glm::quat& q) { setLocalRotation(localRotation_ * q); }

    /// Bumped on every change made by code, so that physics can tell a teleport from its own
    /// motion.
    unsigned version() const { return version_; }

    GameObject& gameObject() const { return *owner_; }
    const Transform* parent() const;

private:
    friend class GameObject;
    void changed();
    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    unsigned version_ = 0;
};

} // namespace mh
