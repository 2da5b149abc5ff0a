#pragma once

// Bullet stays inside the physics folder: game code sees components only.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace mh::physics {

/// Broadphase groups: triggers never pair in the simulation (they are tested on their own),
/// and frozen or static things only meet moving bodies.
enum Group : int {
    kDynamicGroup = 1,
    kStaticGroup = 2,
    kKinematicGroup = 4,
    kTriggerGroup = 32,
};

enum class EntryKind { Body, Static, Trigger };

/// What one Bullet collision object stands for.
struct Entry {
    EntryKind kind = EntryKind::Static;
    /// The object whose pose the entry follows.
    Ref<GameObject> object;
    /// Body: its rigid body. Trigger: the body it moves with, if any (then it may meet
    /// static colliders).
    Ref<RigidBody> body;
    /// Static and trigger: the one collider. Body: the colliders of the compound.
    std::vector<Ref<Collider>> parts;

    std::vector<std::unique_ptr<btCollisionShape>> shapes; // owned; the compound comes last
    std::unique_ptr<btTriangleMesh> mesh;
    std::vector<btScalar> heights;
    std::unique_ptr<btCollisionObject>
        co; // a btRigidBody for bodies; null for a body without parts
    /// Static and trigger: the shape's pose in the object's frame (scaled centre and the
    /// height field's own offset). Body: its centre of mass in the object's frame.
    btTransform local = btTransform::getIdentity();

    glm::vec3 lastPosition{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lastScale{1.0f};
    /// The transform versions of the object and its parents when the pose was last read, so
    /// an untouched object (most of them: props) costs no pose walk per step.
    std::uint64_t poseStamp = 0;
    /// Body: the object's pose when the last step began, to draw it between steps.
    glm::vec3 stepFromPosition{0.0f};
    glm::quat stepFromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool kinematic = false;
    bool rebuild = false;

    btRigidBody* rigid() const { return static_cast<btRigidBody*>(co.get()); }
    bool isBody() const { return kind == EntryKind::Body; }
    /// Statics and triggers that ride on no body move only when code moves them.
    bool still() const { return !isBody() && !body; }
};

inline btVector3 toBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
inline btQuaternion toBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
    return {float(q.w()), float(q.x()), float(q.y()), float(q.z())};
}
inline btTransform poseOf(const glm::vec3& p, const glm::quat& r) {
    return btTransform(toBt(r), toBt(p));
}

inline Entry* entryOf(const btCollisionObject* co) {
    return co ? static_cast<Entry*>(co->getUserPointer()) : nullptr;
}

/// The shape of one collider at the given scale, or nothing (an empty mesh, a bad grid). Mesh
/// and height field data go to the entry, which must outlive the shape.
std::unique_ptr<btCollisionShape> makeShape(const Collider& collider, const glm::vec3& scale,
                                            Entry& entry, btTransform& local);
bool isConcave(const Collider& collider);

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

} // namespace mh::physics

namespace mh {

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<RigidBody>> bodies;
    bool topologyDirty = false;
    std::vector<std::unique_ptr<physics::Entry>> entries;
    /// Trigger pairs overlapping after the last step.
    std::vector<physics::PairKey> overlaps; // sorted
    /// Buffers of the trigger test, kept so that a step allocates nothing.
    std::vector<physics::PairKey> overlapsNow;
    std::vector<physics::Entry*> hitScratch;
    /// Pairs that began overlapping in the last step, to be told to both objects.
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> entered;
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> dispatching;
    /// Entries that follow no body (statics, still triggers) by their object, sorted: only
    /// those below an object that code moved are read again at a sync.
    std::vector<std::pair<HandleId, physics::Entry*>> stillByObject;
    std::vector<HandleId> moved;
    std::vector<const GameObject*> walkScratch;
    /// Colliders already reported as unusable where they are, so the log says it once.
    std::set<HandleId> warnedConcave;

    Impl();
    ~Impl();
    void removeEntry(physics::Entry& e);
    void rebuildTopology();
    void followScene(physics::Entry& e);
    void indexStillEntries();
    /// Calls `visit` for every entry that may have moved since the last sync.
    template <class F> void forMaybeMoved(bool all, F&& visit);
    void applyBodyState(physics::Entry& e);
    void writeBack(physics::Entry& e);
    void findTriggerPairs();
    void createBody(RigidBody& rb, std::vector<Ref<Collider>> parts);
    void createSingle(Collider& c, physics::EntryKind kind, RigidBody* attached);
};

} // namespace mh
