#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TransformMoves.h"
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_set>

namespace mh {

using namespace physics;

namespace {

constexpr float kGravity = -9.81f;
constexpr float kMinimumMass = 1e-4f;

template <class T> bool eraseHandle(std::vector<Ref<T>>& list, HandleId id) {
    auto before = list.size();
    std::erase_if(list, [id](const Ref<T>& r) { return r.id() == id; });
    return list.size() != before;
}

template <class T> void pruneDead(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

/// Changes whenever code moves the object or any of its parents: versions only grow, and the
/// transforms' addresses tell one parent chain from another after a re-parenting.
std::uint64_t poseStampOf(const GameObject& go) {
    std::uint64_t stamp = 0;
    for (const Transform* t = &go.transform(); t; t = t->parent())
        stamp += t->version() + reinterpret_cast<std::uintptr_t>(t);
    return stamp;
}

void removeFromWorld(btDiscreteDynamicsWorld& world, Entry& e) {
    if (!e.co) return;
    if (e.isBody())
        world.removeRigidBody(e.rigid());
    else
        world.removeCollisionObject(e.co.get());
}

void addToWorld(btDiscreteDynamicsWorld& world, Entry& e) {
    if (e.isBody()) {
        if (e.kinematic)
            world.addRigidBody(e.rigid(), kKinematicGroup, kDynamicGroup);
        else
            world.addRigidBody(e.rigid(), kDynamicGroup,
                               int(btBroadphaseProxy::AllFilter) ^ kTriggerGroup);
    } else if (e.kind == EntryKind::Trigger) {
        world.addCollisionObject(e.co.get(), kTriggerGroup, 0);
    } else {
        world.addCollisionObject(e.co.get(), kStaticGroup, kDynamicGroup);
    }
}

btVector3 inertiaOf(Entry& e, float mass) {
    btVector3 inertia(0, 0, 0);
    if (e.rigid()) e.rigid()->getCollisionShape()->calculateLocalInertia(mass, inertia);
    return inertia;
}

/// Freezes (kinematic) or releases a body; either way it starts from rest.
void setKinematic(btDiscreteDynamicsWorld& world, Entry& e, RigidBody& rb, bool kinematic) {
    e.kinematic = kinematic;
    btRigidBody* b = e.rigid();
    if (!b) return;
    world.removeRigidBody(b);
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->clearForces();
    if (kinematic) {
        b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b->setMassProps(0, btVector3(0, 0, 0));
        b->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b->setCollisionFlags(b->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        float mass = std::max(rb.mass, kMinimumMass);
        b->setMassProps(mass, inertiaOf(e, mass));
        b->forceActivationState(ACTIVE_TAG);
        b->activate(true);
    }
    b->updateInertiaTensor();
    addToWorld(world, e);
}

} // namespace

// --- The world's lifetime -----------------------------------------------------------------

PhysicsWorld::Impl::Impl() {
    world.setGravity(btVector3(0, kGravity, 0));
    // Only what moves gets its box refreshed each step: the rest stays in the broadphase's
    // static tree, which the step then leaves alone. Code that moves a static refreshes it.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
    // Bullet's world walks its objects when it goes, so they leave it first.
    for (auto& e : entries)
        removeFromWorld(world, *e);
    entries.clear();
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    TransformMoves::startListening();
    fixedHook_ = engine.addFixedStepHook([this] {
        step(Time::fixedDeltaTime());
        if (empty()) release();
    });
}

PhysicsWorld::~PhysicsWorld() {
    TransformMoves::stopListening();
}

PhysicsWorld* PhysicsWorld::of(Engine* engine) {
    // Only this file fills the slot, so what it holds is a physics world.
    return engine ? static_cast<PhysicsWorld*>(engine->physicsWorldSlot().get()) : nullptr;
}

PhysicsWorld* PhysicsWorld::current() {
    return of(Engine::tryCurrent());
}

PhysicsWorld& PhysicsWorld::forEngine(Engine& engine) {
    if (PhysicsWorld* world = of(&engine)) return *world;
    engine.physicsWorldSlot().reset(new PhysicsWorld(engine));
    return *of(&engine);
}

void PhysicsWorld::release() {
    engine_.physicsWorldSlot().reset();
}

bool PhysicsWorld::empty() const {
    return impl_->colliders.empty() && impl_->bodies.empty();
}

void PhysicsWorld::enroll(Collider& collider) {
    Engine* engine = Engine::tryCurrent();
    if (!engine) return;
    Impl& impl = *forEngine(*engine).impl_;
    impl.colliders.emplace_back(collider);
    impl.topologyDirty = true;
}

void PhysicsWorld::enroll(RigidBody& body) {
    Engine* engine = Engine::tryCurrent();
    if (!engine) return;
    Impl& impl = *forEngine(*engine).impl_;
    impl.bodies.emplace_back(body);
    impl.topologyDirty = true;
}

void PhysicsWorld::withdraw(const Component& component) {
    PhysicsWorld* w = current();
    if (!w) return;
    Impl& impl = *w->impl_;
    if (!eraseHandle(impl.colliders, component.handle()) &&
        !eraseHandle(impl.bodies, component.handle()))
        return;
    impl.topologyDirty = true;
    if (w->empty() && !w->stepping_) w->release();
}

// --- Keeping Bullet in step with the scene ------------------------------------------------

void PhysicsWorld::Impl::removeEntry(Entry& e) {
    removeFromWorld(world, e);
    std::erase_if(entries, [&](const std::unique_ptr<Entry>& p) { return p.get() == &e; });
}

void PhysicsWorld::Impl::createBody(RigidBody& rb, std::vector<Ref<Collider>> parts) {
    auto e = std::make_unique<Entry>();
    e->kind = EntryKind::Body;
    e->object = Ref<GameObject>(rb.gameObject());
    e->body = Ref<RigidBody>(rb);
    e->parts = std::move(parts);
    const Transform& t = rb.gameObject().transform();
    e->lastPosition = t.position();
    e->lastRotation = t.rotation();
    e->lastScale = t.lossyScale();
    e->poseStamp = poseStampOf(rb.gameObject());
    e->stepFromPosition = e->lastPosition;
    e->stepFromRotation = e->lastRotation;
    e->local = btTransform(btQuaternion::getIdentity(), toBt(rb.centerOfMass));
    // Bullet turns a body about its origin, so the body's frame sits at the centre of mass.
    const btTransform pose = poseOf(e->lastPosition, e->lastRotation) * e->local;

    auto compound = std::make_unique<btCompoundShape>(true, int(e->parts.size()));
    float friction = 0, bounciness = 0;
    int used = 0;
    for (auto& ref : e->parts) {
        Collider& part = *ref;
        const Transform& pt = part.gameObject().transform();
        btTransform local;
        auto shape = makeShape(part, pt.lossyScale(), *e, local);
        if (!shape) continue;
        btTransform childWorld = poseOf(pt.position(), pt.rotation()) * local;
        compound->addChildShape(pose.inverse() * childWorld, shape.get());
        e->shapes.push_back(std::move(shape));
        friction += part.friction;
        bounciness += part.bounciness;
        ++used;
    }
    if (used > 0) {
        float mass = std::max(rb.mass, kMinimumMass);
        btVector3 inertia(0, 0, 0);
        compound->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
        info.m_startWorldTransform = pose;
        info.m_friction = friction / float(used);
        info.m_restitution = bounciness / float(used);
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(e.get());
        body->setLinearVelocity(toBt(rb.velocity_));
        body->setAngularVelocity(toBt(rb.angularVelocity_));
        e->co = std::move(body);
        e->shapes.push_back(std::move(compound));
        addToWorld(world, *e);
        if (rb.isKinematic) setKinematic(world, *e, rb, true);
    } else {
        e->kinematic = rb.isKinematic;
    }
    entries.push_back(std::move(e));
}

void PhysicsWorld::Impl::createSingle(Collider& c, EntryKind kind, RigidBody* attached) {
    auto e = std::make_unique<Entry>();
    e->kind = kind;
    e->object = Ref<GameObject>(c.gameObject());
    e->body = Ref<RigidBody>(attached);
    e->parts.emplace_back(c);
    const Transform& t = c.gameObject().transform();
    e->lastPosition = t.position();
    e->lastRotation = t.rotation();
    e->lastScale = t.lossyScale();
    e->poseStamp = poseStampOf(c.gameObject());
    auto shape = makeShape(c, e->lastScale, *e, e->local);
    if (shape) {
        auto co = std::make_unique<btCollisionObject>();
        co->setCollisionShape(shape.get());
        co->setWorldTransform(poseOf(e->lastPosition, e->lastRotation) * e->local);
        co->setFriction(c.friction);
        co->setRestitution(c.bounciness);
        if (kind == EntryKind::Trigger)
            co->setCollisionFlags(co->getCollisionFlags() |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
        else {
            co->setCollisionFlags(co->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            // Asleep for good: Bullet never wakes a static, and skips its box every step.
            co->setActivationState(ISLAND_SLEEPING);
        }
        co->setUserPointer(e.get());
        e->shapes.push_back(std::move(shape));
        e->co = std::move(co);
        addToWorld(world, *e);
    }
    entries.push_back(std::move(e));
}

void PhysicsWorld::Impl::rebuildTopology() {
    topologyDirty = false;
    pruneDead(colliders);
    pruneDead(bodies);
    std::unordered_set<HandleId> liveColliders, liveBodies;
    for (auto& c : colliders)
        liveColliders.insert(c.id());
    for (auto& b : bodies)
        liveBodies.insert(b.id());

    auto bodyOn = [&](const GameObject& go) -> RigidBody* {
        for (auto* rb : go.getComponents<RigidBody>())
            if (liveBodies.contains(rb->handle())) return rb;
        return nullptr;
    };
    auto nearestBody = [&](const GameObject& go) -> RigidBody* {
        for (const GameObject* g = &go; g; g = g->parent())
            if (RigidBody* rb = bodyOn(*g)) return rb;
        return nullptr;
    };
    // The solid colliders a body is built from: its own and its children's, down to any child
    // that is a body itself.
    auto partsOf = [&](RigidBody& rb) {
        std::vector<Ref<Collider>> parts;
        std::vector<const GameObject*> stack{&rb.gameObject()};
        while (!stack.empty()) {
            const GameObject* go = stack.back();
            stack.pop_back();
            for (auto* c : go->getComponents<Collider>())
                if (liveColliders.contains(c->handle()) && !c->isTrigger && !isConcave(*c))
                    parts.emplace_back(c);
            for (auto it = go->children().rbegin(); it != go->children().rend(); ++it)
                if (!bodyOn(**it)) stack.push_back(it->get());
        }
        return parts;
    };

    struct Wanted {
        EntryKind kind;
        RigidBody* attached;
    };
    auto wantedFor = [&](Collider& c) -> std::optional<Wanted> {
        RigidBody* rb = nearestBody(c.gameObject());
        if (c.isTrigger) return Wanted{EntryKind::Trigger, rb};
        if (!rb) return Wanted{EntryKind::Static, nullptr};
        if (isConcave(c) && warnedConcave.insert(c.handle()).second)
            Log::warning(std::string(c.className()) + " on \"" + c.gameObject().name() +
                         "\" cannot move with a rigid body; it is left out.");
        return std::nullopt; // part of the body, or left out
    };

    std::unordered_set<HandleId> covered; // bodies and colliders whose entry stays
    std::vector<Entry*> stale;
    for (auto& p : entries) {
        Entry& e = *p;
        if (e.isBody()) {
            RigidBody* rb = e.body.get();
            if (!rb || !liveBodies.contains(rb->handle()) || e.rebuild) {
                stale.push_back(&e);
                continue;
            }
            auto parts = partsOf(*rb);
            if (parts.size() != e.parts.size() ||
                !std::equal(parts.begin(), parts.end(), e.parts.begin(),
                            [](const Ref<Collider>& a, const Ref<Collider>& b) {
                                return a.id() == b.id();
                            })) {
                stale.push_back(&e);
                continue;
            }
            covered.insert(rb->handle());
        } else {
            Collider* c = e.parts.empty() ? nullptr : e.parts.front().get();
            if (!c || !liveColliders.contains(c->handle()) || e.rebuild) {
                stale.push_back(&e);
                continue;
            }
            RigidBody* rb = nearestBody(c->gameObject());
            bool keep =
                c->isTrigger ? e.kind == EntryKind::Trigger : (e.kind == EntryKind::Static && !rb);
            if (!keep) {
                stale.push_back(&e);
                continue;
            }
            e.body = Ref<RigidBody>(rb);
            covered.insert(c->handle());
        }
    }
    for (Entry* e : stale)
        removeEntry(*e);
    stillByObject.clear(); // its entries may have gone; indexed again below

    for (auto& ref : std::vector<Ref<RigidBody>>(bodies))
        if (RigidBody* rb = ref.get(); rb && covered.insert(rb->handle()).second)
            createBody(*rb, partsOf(*rb));
    for (auto& ref : std::vector<Ref<Collider>>(colliders)) {
        Collider* c = ref.get();
        if (!c || covered.contains(c->handle())) continue;
        if (auto wanted = wantedFor(*c)) {
            covered.insert(c->handle());
            createSingle(*c, wanted->kind, wanted->attached);
        }
    }
    indexStillEntries();
}

void PhysicsWorld::Impl::indexStillEntries() {
    stillByObject.clear();
    for (auto& e : entries)
        if (e->still()) stillByObject.emplace_back(e->object.id(), e.get());
    std::sort(stillByObject.begin(), stillByObject.end(),
              [](const auto& a, const auto& b) { return a.first.packed() < b.first.packed(); });
}

template <class F> void PhysicsWorld::Impl::forMaybeMoved(bool all, F&& visit) {
    for (auto& e : entries)
        if (all || !e->still()) visit(*e);
    if (all) return;
    for (HandleId id : moved) {
        // Only object handles are noted, and one that has gone since resolves to nothing.
        auto* top = static_cast<const GameObject*>(Handles::resolve(id));
        if (!top) continue;
        walkScratch.clear();
        walkScratch.push_back(top);
        while (!walkScratch.empty()) {
            const GameObject* go = walkScratch.back();
            walkScratch.pop_back();
            const std::uint64_t key = go->handle().packed();
            auto it = std::lower_bound(
                stillByObject.begin(), stillByObject.end(), key,
                [](const auto& p, std::uint64_t k) { return p.first.packed() < k; });
            for (; it != stillByObject.end() && it->first.packed() == key; ++it)
                visit(*it->second);
            for (auto& child : go->children())
                walkScratch.push_back(child.get());
        }
    }
}

void PhysicsWorld::Impl::followScene(Entry& e) {
    GameObject* go = e.object.get();
    if (!go) return;
    const std::uint64_t stamp = poseStampOf(*go);
    if (stamp == e.poseStamp) return;
    e.poseStamp = stamp;
    const Transform& t = go->transform();
    glm::vec3 position = t.position();
    glm::quat rotation = t.rotation();
    if (position == e.lastPosition && rotation == e.lastRotation) return;
    e.lastPosition = position;
    e.lastRotation = rotation;
    if (!e.co) return;
    btTransform pose = poseOf(position, rotation);
    if (e.isBody()) {
        // Moved by code: the body jumps there, keeping its speed.
        e.rigid()->setWorldTransform(pose * e.local);
        e.rigid()->setInterpolationWorldTransform(pose * e.local);
        e.rigid()->activate(true);
    } else {
        e.co->setWorldTransform(pose * e.local);
    }
    world.updateSingleAabb(e.co.get());
}

void PhysicsWorld::Impl::applyBodyState(Entry& e) {
    RigidBody* rb = e.body.get();
    btRigidBody* b = e.rigid();
    if (!rb) return;
    if (rb->isKinematic != e.kinematic) {
        if (b)
            setKinematic(world, e, *rb, rb->isKinematic);
        else
            e.kinematic = rb->isKinematic;
        rb->velocity_ = rb->angularVelocity_ = glm::vec3(0.0f);
        rb->velocityChanged_ = false;
    }
    if (!b) return;
    b->setDamping(std::clamp(rb->drag, 0.0f, 1.0f), std::clamp(rb->angularDrag, 0.0f, 1.0f));
    b->setAngularFactor(btVector3(rb->freezeRotationX ? 0 : 1, rb->freezeRotationY ? 0 : 1,
                                  rb->freezeRotationZ ? 0 : 1));
    bool gravityOff = (b->getFlags() & BT_DISABLE_WORLD_GRAVITY) != 0;
    if (gravityOff == rb->useGravity) {
        b->setFlags(rb->useGravity ? b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                   : b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(rb->useGravity ? world.getGravity() : btVector3(0, 0, 0));
        b->activate(true);
    }
    if (e.kinematic) {
        rb->velocityChanged_ = false;
        rb->force_ = rb->torque_ = glm::vec3(0.0f);
        return;
    }
    if (rb->velocityChanged_) {
        b->setLinearVelocity(toBt(rb->velocity_));
        // Bullet's angular factor only scales impulses; a locked axis takes no set speed either.
        b->setAngularVelocity(toBt(rb->angularVelocity_) * b->getAngularFactor());
        b->activate(true);
        rb->velocityChanged_ = false;
    }
    if (rb->force_ != glm::vec3(0.0f) || rb->torque_ != glm::vec3(0.0f)) {
        b->applyCentralForce(toBt(rb->force_));
        b->applyTorque(toBt(rb->torque_));
        b->activate(true);
        rb->force_ = rb->torque_ = glm::vec3(0.0f);
    }
}

void PhysicsWorld::Impl::writeBack(Entry& e) {
    RigidBody* rb = e.body.get();
    GameObject* go = e.object.get();
    btRigidBody* b = e.rigid();
    if (!rb || !go || !b || e.kinematic) return;
    rb->velocity_ = toGlm(b->getLinearVelocity());
    rb->angularVelocity_ = toGlm(b->getAngularVelocity());
    if (!b->isActive()) return;
    const btTransform t = b->getWorldTransform() * e.local.inverse();
    Transform& tr = go->transform();
    tr.setPositionAndRotation(toGlm(t.getOrigin()), glm::normalize(toGlm(t.getRotation())));
    // What the scene reads back is the reference for telling code's moves from ours.
    e.lastPosition = tr.position();
    e.lastRotation = tr.rotation();
    e.poseStamp = poseStampOf(*go);
}

void PhysicsWorld::sync() {
    Impl& impl = *impl_;
    const bool all = !TransformMoves::take(impl.moved) || impl.topologyDirty;
    impl.forMaybeMoved(all, [&](Entry& e) {
        if (GameObject* go = e.object.get();
            go && poseStampOf(*go) != e.poseStamp && go->transform().lossyScale() != e.lastScale) {
            e.rebuild = true;
            impl.topologyDirty = true;
        }
    });
    const bool rebuilt = impl.topologyDirty;
    if (rebuilt) impl.rebuildTopology();
    impl.forMaybeMoved(all || rebuilt, [&](Entry& e) {
        impl.followScene(e);
        if (e.isBody()) impl.applyBodyState(e);
    });
}

// --- Stepping and trigger volumes -----------------------------------------------------------

namespace {

/// Collects the entries a trigger overlaps.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const Entry* self;
    std::vector<Entry*>& found; // a buffer kept across steps, so a step allocates nothing

    OverlapCollector(const Entry* s, std::vector<Entry*>& out) : self(s), found(out) {
        found.clear();
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Entry* other = entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other && other != self;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        const btCollisionObject* other = a->getCollisionObject() == self->co.get()
                                             ? b->getCollisionObject()
                                             : a->getCollisionObject();
        Entry* e = entryOf(other);
        if (e && cp.getDistance() <= 0 && std::find(found.begin(), found.end(), e) == found.end())
            found.push_back(e);
        return 0;
    }
};

} // namespace

void PhysicsWorld::Impl::findTriggerPairs() {
    std::vector<PairKey>& now = overlapsNow;
    now.clear();
    for (auto& p : entries) {
        Entry& t = *p;
        if (t.kind != EntryKind::Trigger || !t.co || t.parts.empty()) continue;
        GameObject* a = t.object.get();
        if (!a) continue;
        OverlapCollector hits(&t, hitScratch);
        world.contactTest(t.co.get(), hits);
        const std::uint64_t self = t.parts.front().id().packed();
        for (Entry* other : hits.found) {
            GameObject* b = other->object.get();
            if (!b || b == a || a->isDescendantOf(*b) || b->isDescendantOf(*a)) continue;
            PairKey key;
            if (other->isBody()) {
                // A trigger does not fire on the body it moves with.
                if (t.body && t.body.id() == other->body.id()) continue;
                key = {self, other->body.id().packed()};
            } else {
                // Two things that never move meet no one: one side needs a body.
                if (!t.body && !(other->kind == EntryKind::Trigger && other->body)) continue;
                std::uint64_t o = other->parts.empty() ? 0 : other->parts.front().id().packed();
                key = other->kind == EntryKind::Trigger
                          ? PairKey{std::min(self, o), std::max(self, o)}
                          : PairKey{self, o};
            }
            if (std::find(now.begin(), now.end(), key) != now.end()) continue;
            now.push_back(key);
            if (!std::binary_search(overlaps.begin(), overlaps.end(), key))
                entered.emplace_back(Ref<GameObject>(a), Ref<GameObject>(b));
        }
    }
    std::sort(now.begin(), now.end());
    overlaps.swap(now);
}

void PhysicsWorld::step(float dt) {
    Impl& impl = *impl_;
    stepping_ = true;
    sync();
    for (auto& e : impl.entries)
        if (e->isBody()) {
            e->stepFromPosition = e->lastPosition;
            e->stepFromRotation = e->lastRotation;
        }
    impl.world.stepSimulation(dt, 0);
    for (auto& e : impl.entries)
        if (e->isBody() && !e->kinematic) impl.writeBack(*e);
    // Triggers and frozen bodies riding on moving ones follow before the overlap test; static
    // colliders ride on no body, so nothing of the step can have moved them.
    for (auto& e : impl.entries)
        if (e->kind == EntryKind::Trigger || (e->isBody() && e->kinematic)) impl.followScene(*e);
    impl.findTriggerPairs();
    dispatchTriggerEnters();
    stepping_ = false;
}

void PhysicsWorld::drawnPoses(float fraction, std::vector<DrawnPose>& out) const {
    out.clear();
    for (const auto& e : impl_->entries) {
        const GameObject* go = e->object.get();
        if (!e->isBody() || e->kinematic || !go) continue;
        // Moved by code since the step: drawn where the code put it.
        if (go->transform().position() != e->lastPosition ||
            go->transform().rotation() != e->lastRotation)
            continue;
        const glm::vec3 at = glm::mix(e->stepFromPosition, e->lastPosition, fraction);
        const glm::quat turn = glm::slerp(e->stepFromRotation, e->lastRotation, fraction);
        const glm::mat4 drawn = glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(turn);
        const glm::mat4 now =
            glm::translate(glm::mat4(1.0f), e->lastPosition) * glm::mat4_cast(e->lastRotation);
        out.push_back({go, drawn * glm::inverse(now)});
    }
}

void PhysicsWorld::dispatchTriggerEnters() {
    // Swapped, not moved out, so both lists keep their room from step to step.
    auto& entered = impl_->dispatching;
    entered.swap(impl_->entered);
    for (auto& [a, b] : entered) {
        if (a && b) engine_.dispatchTriggerEnter(*a, *b);
        if (a && b) engine_.dispatchTriggerEnter(*b, *a);
    }
    entered.clear();
}

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, int layerMask) {
    float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0.0f)) return std::nullopt;
    glm::vec3 dir = direction / length;
    float reach = std::min(maxDistance, Physics::kMaxRayLength);
    sync();

    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        int mask;
        Closest(const btVector3& from, const btVector3& to, int m)
            : ClosestRayResultCallback(from, to), mask(m) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Entry* e = entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (!e || e->kind == EntryKind::Trigger) return false;
            const GameObject* go = e->object.get();
            if (!go || go->layer() < 0 || go->layer() > 31) return false;
            return (static_cast<unsigned>(mask) >> go->layer()) & 1u;
        }
    };
    btVector3 from = toBt(origin), to = toBt(origin + dir * reach);
    Closest hit(from, to, layerMask);
    impl_->world.rayTest(from, to, hit);
    if (!hit.hasHit()) return std::nullopt;
    const Entry* e = entryOf(hit.m_collisionObject);
    if (!e) return std::nullopt;
    glm::vec3 normal = toGlm(hit.m_hitNormalWorld);
    if (glm::length(normal) > 0) normal = glm::normalize(normal);
    return RaycastHit{toGlm(hit.m_hitPointWorld), normal, float(hit.m_closestHitFraction) * reach,
                      e->object};
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(glm::vec3 origin, float radius,
                                                   glm::vec3 direction, float maxDistance,
                                                   int layerMask, const GameObject* ignore) {
    float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0.0f) || !(radius > 0.0f)) return std::nullopt;
    glm::vec3 dir = direction / length;
    float reach = std::min(maxDistance, Physics::kMaxRayLength);
    sync();

    struct Closest : btCollisionWorld::ClosestConvexResultCallback {
        int mask;
        const GameObject* ignore;
        Closest(const btVector3& from, const btVector3& to, int m, const GameObject* skip)
            : ClosestConvexResultCallback(from, to), mask(m), ignore(skip) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Entry* e = entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (!e || e->kind == EntryKind::Trigger) return false;
            const GameObject* go = e->object.get();
            if (!go || go->layer() < 0 || go->layer() > 31) return false;
            if (ignore && (go == ignore || go->isDescendantOf(*ignore))) return false;
            return (static_cast<unsigned>(mask) >> go->layer()) & 1u;
        }
    };
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), toBt(origin));
    btTransform to(btQuaternion::getIdentity(), toBt(origin + dir * reach));
    Closest hit(from.getOrigin(), to.getOrigin(), layerMask, ignore);
    impl_->world.convexSweepTest(&sphere, from, to, hit);
    if (!hit.hasHit()) return std::nullopt;
    const Entry* e = entryOf(hit.m_hitCollisionObject);
    if (!e) return std::nullopt;
    glm::vec3 normal = toGlm(hit.m_hitNormalWorld);
    if (glm::length(normal) > 0) normal = glm::normalize(normal);
    return RaycastHit{toGlm(hit.m_hitPointWorld), normal, float(hit.m_closestHitFraction) * reach,
                      e->object};
}

// --- Queries ---------------------------------------------------------------------------------

std::optional<RaycastHit> Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           int layerMask) {
    if (PhysicsWorld* world = PhysicsWorld::current())
        return world->raycast(origin, direction, maxDistance, layerMask);
    return std::nullopt;
}

std::optional<RaycastHit> Physics::sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                              float maxDistance, int layerMask,
                                              const GameObject* ignore) {
    if (PhysicsWorld* world = PhysicsWorld::current())
        return world->sphereCast(origin, radius, direction, maxDistance, layerMask, ignore);
    return std::nullopt;
}

glm::vec3 Physics::gravity() {
    return {0.0f, kGravity, 0.0f};
}

} // namespace mh
