#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/physics/Physics.h"

#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace mh {

class Collider;
class Component;
class RigidBody;

/// The rigid-body world of one engine, which owns it. It comes into being when the first
/// collider or body of that engine is shown, steps at every fixed step, and goes when the last
/// one leaves or with its engine.
/// Components enrol when shown and withdraw when hidden or destroyed; the bodies themselves
/// are (re)built lazily at the next sync, so the order in which an object's components wake
/// does not matter.
class PhysicsWorld : public Engine::Attachment {
public:
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the current engine, or nullptr while it has no colliders or bodies.
    static PhysicsWorld* current();

    static void enroll(Collider& collider);
    static void enroll(RigidBody& body);
    /// Safe to call for components that never enrolled. A collider standing on its own (a
    /// static prop, a trigger volume) leaves at once, with no rebuild.
    static void withdraw(Collider& collider);
    static void withdraw(const Component& component);

    /// Brings the world up to date with the scene: joins and leaves, poses that code changed,
    /// freezing, velocities set by code.
    void sync();
    /// One physics step of `dt` seconds: sync, simulate, write poses back, raise trigger enters.
    void step(float dt);
    std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      int layerMask);
    std::optional<RaycastHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                         float maxDistance, int layerMask,
                                         const GameObject* ignore);

    /// How to draw a moving body between physics steps: `correction` takes its physics pose
    /// (and everything riding on it) to the pose `fraction` of the way from the step before.
    struct DrawnPose {
        const GameObject* object;
        glm::mat4 correction;
    };
    /// One entry per moving body; `out` is cleared first and keeps its storage.
    void drawnPoses(float fraction, std::vector<DrawnPose>& out) const;

    /// Bullet's side, for the physics folder's own sources only.
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    explicit PhysicsWorld(Engine& engine);
    static PhysicsWorld& forEngine(Engine& engine);
    static PhysicsWorld* of(Engine* engine);
    void release();
    bool empty() const;
    void dispatchTriggerEnters();

    Engine& engine_;
    Connection fixedHook_;
    bool stepping_ = false;
    std::unique_ptr<Impl> impl_;
};

} // namespace mh
