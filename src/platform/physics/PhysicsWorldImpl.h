#pragma once

// Bullet stays inside the physics folder: game code sees components only.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HullCache.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerPairs.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace mh::physics {

/// Broadphase groups: frozen or static things only meet moving bodies. Triggers pair with what
/// could set them off (a still one with bodies and riding volumes, a riding one with anything),
/// and their pairs are left to our own trigger test, not the simulation.
enum Group : int {
    kDynamicGroup = 1,
    kStaticGroup = 2,
    kKinematicGroup = 4,
    kStillTriggerGroup = 32,
    kRidingTriggerGroup = 64,
    kTriggerGroup = kStillTriggerGroup | kRidingTriggerGroup,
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

    /// Shared hulls the shapes wrap; listed first so they go after the shapes.
    std::vector<std::shared_ptr<physics::SharedHull>> hulls;
    std::vector<std::unique_ptr<btCollisionShape>> shapes; // owned; the compound comes last
    std::unique_ptr<btTriangleMesh> mesh;
    /// Held so a height field's samples outlive its shape, which reads them in place.
    std::shared_ptr<const std::vector<float>> heights;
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
    /// Trigger: built to move with a body (it pairs with static things too).
    bool riding = false;
    /// Where the entry sits in the world's list, so it leaves without a search.
    std::size_t index = 0;

    btRigidBody* rigid() const { return static_cast<btRigidBody*>(co.get()); }
    bool isBody() const { return kind == EntryKind::Body; }
    /// Statics and triggers that ride on no body move only when code moves them.
    bool still() const { return !isBody() && !riding; }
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
/// and height field data go to the entry, which must outlive the shape; hulls come from `hulls`.
std::unique_ptr<btCollisionShape> makeShape(const Collider& collider, const glm::vec3& scale,
                                            Entry& entry, HullCache& hulls, btTransform& local);
bool isConcave(const Collider& collider);
/// Whether `reshape` can fit a spare box shape to this collider.
bool canReshape(const Collider& collider);
/// Fits a box shape to the collider's fields and scale as `makeShape` would build it, allocating
/// nothing; false when the two are not both boxes.
bool reshape(const Collider& collider, const glm::vec3& scale, btCollisionShape& shape,
             btTransform& local);

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

} // namespace mh::physics

namespace mh {

struct PhysicsWorld::Impl {
    // Bullet's default pools hold 4096 contacts and pair tests (4 MB); a level has a few dozen
    // pairs at once, and a pool that runs out falls back to the heap.
    btDefaultCollisionConfiguration config{[] {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }()};
    btCollisionDispatcher dispatcher{&config};
    // Between the dispatcher, which frees its tests, and the broadphase, which reports to it.
    physics::TriggerPairs triggerPairs{dispatcher, physics::kTriggerGroup};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<RigidBody>> bodies;
    bool topologyDirty = false;
    /// Hulls the entries share, by point list.
    physics::HullCache hulls;
    std::vector<std::unique_ptr<physics::Entry>> entries;
    /// Lone boxes out of the world, each with its object and shape, for the next box shown.
    std::vector<std::unique_ptr<physics::Entry>> spares;
    static constexpr std::size_t kMaxSpares = 64;
    static constexpr std::size_t kReadySpares = 16;
    /// Set when something was built with fresh allocations since the spares were topped up.
    bool builtAnew = false;
    /// Colliders shown since the last sync and not built yet.
    std::vector<Ref<Collider>> pending;
    /// With no trigger in the world, bodies need no fresh box after the step.
    int triggerEntries = 0;
    /// Trigger pairs overlapping after the last step.
    std::vector<physics::PairKey> overlaps; // sorted
    /// The trigger test's buffer, kept so that a step allocates nothing.
    std::vector<physics::PairKey> overlapsNow;
    /// Pairs that began overlapping in the last step, to be told to both objects.
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> entered;
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> dispatching;
    /// Entries that follow no body (statics, still triggers) by their object, sorted: only
    /// those below an object that code moved are read again at a sync.
    std::vector<std::pair<HandleId, physics::Entry*>> stillByObject;
    std::vector<HandleId> moved;
    std::vector<const GameObject*> walkScratch;
    /// Buffers of the topology rebuild, kept so that a rebuild allocates only for what it
    /// builds anew.
    std::vector<std::uint64_t> liveColliderIds; // sorted
    std::vector<const RigidBody*> builtBodies;
    std::vector<physics::Entry*> stale;
    std::vector<Ref<Collider>> partsScratch;
    std::vector<const GameObject*> partsWalk;
    /// Colliders already reported as unusable where they are, so the log says it once.
    std::set<HandleId> warnedConcave;

    Impl();
    ~Impl();
    void addEntry(std::unique_ptr<physics::Entry> e);
    std::unique_ptr<physics::Entry> takeEntry(physics::Entry& e);
    void removeEntry(physics::Entry& e);
    /// Brings the spares up to their ready count (the first boxes shown in play take them).
    void topUpSpares();
    /// Builds the colliders shown since the last sync on their own; false when one of them
    /// joins a body, which then needs the whole topology.
    bool buildPending();
    void rebuildTopology();
    void followScene(physics::Entry& e);
    /// Calls `visit` for every entry that may have moved since the last sync.
    template <class F> void forMaybeMoved(bool all, F&& visit);
    void applyBodyState(physics::Entry& e);
    void writeBack(physics::Entry& e);
    void findTriggerPairs();
    /// The first enrolled body on the object, or on the nearest parent that has one.
    RigidBody* liveBodyOn(const GameObject& go) const;
    RigidBody* nearestLiveBody(const GameObject& go) const;
    /// The solid colliders a body is built from: its own and its children's, down to any child
    /// that is a body itself.
    void partsOf(RigidBody& rb, std::vector<Ref<Collider>>& parts);
    void createBody(RigidBody& rb, const std::vector<Ref<Collider>>& parts);
    void createSingle(Collider& c, physics::EntryKind kind, RigidBody* attached);
};

} // namespace mh
