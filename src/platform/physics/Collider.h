#pragma once

#include "platform/core/Behaviour.h"
#include "platform/physics/Surface.h"

#include <glm/vec3.hpp>

namespace mh {

namespace physics {
struct Entry;
}

/// Base of the collision shapes. A collider belongs to the nearest RigidBody on its own object
/// or above it; without one it is static: code may move it, physics never does. A trigger has
/// no surface: bodies pass through it and it raises the trigger-enter hook instead.
/// Fields are read when the collider joins the world (its object is shown).
class Collider : public Behaviour {
public:
    bool isTrigger = false;
    /// Offset of the shape from the object's origin, in the object's own frame.
    glm::vec3 center{0.0f};
    float friction = 0.6f;
    float bounciness = 0.0f;
    /// What a wheel standing on it feels (a terrain with a material map answers per point).
    SurfaceKind surface = SurfaceKind::Dirt;

    void onEnable() override;
    void onDisable() override;
    ~Collider() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

private:
    friend class PhysicsWorld;
    /// The world's record this collider is built into (its own, or its body's), so hiding it
    /// needs no search. A copy starts unbuilt.
    struct BuiltInto {
        physics::Entry* entry = nullptr;
        BuiltInto() = default;
        BuiltInto(const BuiltInto&) {}
        BuiltInto& operator=(const BuiltInto&) { return *this; }
    };
    BuiltInto builtInto_;
};

} // namespace mh
