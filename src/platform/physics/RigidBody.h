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
    /// Where the mass sits, in the object's own frame; read when the body is built.
    glm::vec3 centerOfMass{0.0f};

    /// Metres per second; zero while kinematic.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    /// Radians per second about world axes; zero while kinematic.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);
    /// A force in newtons acting through the body's origin during the next physics step.
    void addForce(const glm::vec3& force);
    /// A force in newtons acting at a world point during the next physics step (it also turns
    /// the body about its centre of mass).
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& point);
    /// The centre of mass in world space, at the pose the scene holds now.
    glm::vec3 worldCenterOfMass() const;
    /// Velocity of the body's material at a world point, from the last physics step.
    glm::vec3 pointVelocity(const glm::vec3& point) const;

    void onEnable() override;
    void onDisable() override;
    ~RigidBody() override;

private:
    friend class PhysicsWorld;
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 force_{0.0f};
    glm::vec3 torque_{0.0f}; // about the centre of mass
    bool velocityChanged_ = false;
};

} // namespace mh
