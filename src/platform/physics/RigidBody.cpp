/*
 * Keeps the velocities and forces game code asks for until PhysicsWorld, a friend with access to
 * the private fields, takes them up. Setters only record a value and raise a flag, while forces
 * add up in force_ and torque_. Enabling enrols the body; disabling or destroying it withdraws it.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>

namespace mh {

glm::vec3 RigidBody::velocity() const {
    return isKinematic ? glm::vec3(0.0f) : velocity_;
}

void RigidBody::setVelocity(const glm::vec3& v) {
    velocity_ = v;
    velocityChanged_ = true;
}

glm::vec3 RigidBody::angularVelocity() const {
    return isKinematic ? glm::vec3(0.0f) : angularVelocity_;
}

void RigidBody::setAngularVelocity(const glm::vec3& w) {
    angularVelocity_ = w;
    velocityChanged_ = true;
}

void RigidBody::addForce(const glm::vec3& force) {
    force_ += force;
}

void RigidBody::addForceAtPosition(const glm::vec3& force, const glm::vec3& point) {
    force_ += force;
    // A push of (0, 10, 0) two metres along x from the centre of mass adds a torque of (0, 0, 20).
    torque_ += glm::cross(point - worldCenterOfMass(), force);
}

glm::vec3 RigidBody::worldCenterOfMass() const {
    return transform().transformPoint(centerOfMass);
}

glm::vec3 RigidBody::pointVelocity(const glm::vec3& point) const {
    return velocity() + glm::cross(angularVelocity(), point - worldCenterOfMass());
}

void RigidBody::onEnable() {
    PhysicsWorld::enroll(*this);
}
void RigidBody::onDisable() {
    PhysicsWorld::withdraw(*this);
}
RigidBody::~RigidBody() {
    PhysicsWorld::withdraw(*this);
}

} // namespace mh
