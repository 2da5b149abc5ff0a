#pragma once

#include "platform/core/Behaviour.h"

#include <glm/vec3.hpp>

namespace mh {

/// Makes its object a moving body built from the colliders on it and on its children (down to
/// any child with a body of its own). Physics writes the body's pose back to the object after
/// each step; code that moves the object moves the body with it. The body turns about the
/// object's origin.
class RigidBody : public Behaviour {
    MH_COMPONENT(RigidBody)

    float mass = 1.0f;
    /// Fractions of linear and angular speed lost per second, 0 to 1.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Freezing: physics no longer moves the body and it stands still; switching it off lets
    /// physics take over again from rest. Applied at the next physics step.
    bool isKinematic = false;
    /// Rotation about the world x, y and z axes is locked where true.
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;

    /// Metres per second; zero while kinematic.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    /// Radians per second about world axes; zero while kinematic.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);
    /// A force in newtons acting through the body's origin during the next physics step.
    void addForce(const glm::vec3& force);

    void onEnable() override;
    void onDisable() override;
    ~RigidBody() override;

private:
    friend class PhysicsWorld;
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 force_{0.0f};
    bool velocityChanged_ = false;
};

} // namespace mh
