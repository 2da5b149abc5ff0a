/*
 * Keeps a collider enrolled in the physics world from being enabled until disabled or destroyed.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace mh {

void Collider::onEnable() {
    PhysicsWorld::enroll(*this);
}
void Collider::onDisable() {
    PhysicsWorld::withdraw(*this);
}
Collider::~Collider() {
    PhysicsWorld::withdraw(*this);
}

} // namespace mh
