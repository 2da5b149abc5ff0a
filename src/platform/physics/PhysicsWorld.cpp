/*
 * Keeps a Bullet world in line with the scene and carries the results back. Components enroll and
 * withdraw as they come and go; that mostly just marks work, which sync() does before each step
 * and query. sync() builds or drops entries, one per body, static collider or trigger, then copies
 * moves and body settings into Bullet. step() syncs, simulates, writes the poses of moving bodies
 * back, finds new trigger overlaps and dispatches them last. The world is created on the first
 * enrollment and released once no collider or body is left.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TransformMoves.h"
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace mh {

using namespace physics;

namespace {

constexpr float kGravity = -9.81f;
// Bullet takes a mass of zero to mean immovable, so a body's mass is raised to at least this.
constexpr float kMinimumMass = 1e-4f;

// Compares handle ids and reports whether anything was removed, which lets callers detect a
// component that was not enrolled.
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
    // The sum has no meaning as an order; stamps are only compared for equality.
    std::uint64_t stamp = 0;
    for (const Transform* t = &go.transform(); t; t = t->parent())
        stamp += t->version() + reinterpret_cast<std::uintptr_t>(t);
    return stamp;
}

void removeFromWorld(btDiscreteDynamicsWorld& world, Entry& e) {
    // An entry whose collider gave no shape has no Bullet object.
    if (!e.co) return;
    if (e.isBody())
        world.removeRigidBody(e.rigid());
    else
        world.removeCollisionObject(e.co.get());
}

// Bullet pairs two objects only if each one's group is in the other's mask, so both sides must be
// changed together. Statics and still triggers leave each other out, as neither moves; a riding
// trigger is kept apart so that it can meet both.
void addToWorld(btDiscreteDynamicsWorld& world, Entry& e) {
    if (e.isBody()) {
        if (e.kinematic)
            world.addRigidBody(e.rigid(), kKinematicGroup, kDynamicGroup | kTriggerGroup);
        else
            world.addRigidBody(e.rigid(), kDynamicGroup, int(btBroadphaseProxy::AllFilter));
    } else if (e.kind == EntryKind::Trigger) {
        if (e.riding)
            world.addCollisionObject(e.co.get(), kRidingTriggerGroup,
                                     kDynamicGroup | kKinematicGroup | kStaticGroup |
                                         kTriggerGroup);
        else
            world.addCollisionObject(e.co.get(), kStillTriggerGroup,
                                     kDynamicGroup | kKinematicGroup | kRidingTriggerGroup);
    } else {
        world.addCollisionObject(e.co.get(), kStaticGroup, kDynamicGroup | kRidingTriggerGroup);
    }
}

/// Pairs with a trigger in them are ours to test (after the step, where things stand then);
/// the simulation leaves them alone.
void skipTriggerPairs(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                      const btDispatcherInfo& info) {
    if ((pair.m_pProxy0->m_collisionFilterGroup | pair.m_pProxy1->m_collisionFilterGroup) &
        kTriggerGroup)
        return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Order counts as well. partsOf() walks the hierarchy in a fixed order, so an unchanged body gives
// an equal list.
bool sameColliders(const std::vector<Ref<Collider>>& a, const std::vector<Ref<Collider>>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](const Ref<Collider>& x, const Ref<Collider>& y) {
                                                  return x.id() == y.id();
                                              });
}

// Orders by object handle alone. Several still entries can share an object, so equal keys are
// normal and takeEntry() also compares the pointer.
bool stillOrder(const std::pair<HandleId, Entry*>& a, const std::pair<HandleId, Entry*>& b) {
    return a.first.packed() < b.first.packed();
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
    // Bullet fixes group and mask when a body is added, so it has to leave the world and be added
    // again at the end.
    world.removeRigidBody(b);
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->clearForces();
    if (kinematic) {
        b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b->setMassProps(0, btVector3(0, 0, 0));
        // A frozen body must stay active: a sleeping one would no longer be treated as moving when
        // code moves it.
        b->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b->setCollisionFlags(b->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        float mass = std::max(rb.mass, kMinimumMass);
        b->setMassProps(mass, inertiaOf(e, mass));
        b->forceActivationState(ACTIVE_TAG);
        b->activate(true);
    }
    // The world-space inertia is derived from the mass properties just set and would otherwise be
    // out of date.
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
    // The pair cache reports overlaps that begin and end to triggerPairs, the list
    // findTriggerPairs() reads after each step.
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&triggerPairs);
    dispatcher.setNearCallback(skipTriggerPairs);
    spares.reserve(kMaxSpares);
    // Room for a busy scene's worth of meetings, so stepping allocates nothing.
    overlaps.reserve(64);
    overlapsNow.reserve(64);
    entered.reserve(32);
    dispatching.reserve(32);
}

PhysicsWorld::Impl::~Impl() {
    // Bullet's world walks its objects when it goes, so they leave it first.
    while (!entries.empty())
        removeEntry(*entries.back());
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    TransformMoves::startListening();
    fixedHook_ = engine.addFixedStepHook([this] {
        step(Time::fixedDeltaTime());
        // release() destroys this world, so nothing after it in the hook may touch the object.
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

// Returns the engine's world, creating it on first use. The second lookup reads the slot just
// filled.
PhysicsWorld& PhysicsWorld::forEngine(Engine& engine) {
    if (PhysicsWorld* world = of(&engine)) return *world;
    engine.physicsWorldSlot().reset(new PhysicsWorld(engine));
    return *of(&engine);
}

// Destroys this object; callers must return without using it again.
void PhysicsWorld::release() {
    engine_.physicsWorldSlot().reset();
}

bool PhysicsWorld::empty() const {
    return impl_->colliders.empty() && impl_->bodies.empty();
}

// Only notes the collider. Its shape is built at the next sync(), so fields set between enabling
// and that sync still count.
void PhysicsWorld::enroll(Collider& collider) {
    Engine* engine = Engine::tryCurrent();
    if (!engine) return;
    Impl& impl = *forEngine(*engine).impl_;
    impl.colliders.emplace_back(collider);
    impl.pending.emplace_back(collider);
}

void PhysicsWorld::enroll(RigidBody& body) {
    Engine* engine = Engine::tryCurrent();
    if (!engine) return;
    Impl& impl = *forEngine(*engine).impl_;
    impl.bodies.emplace_back(body);
    // A new body may take over colliders that so far stood as statics, so the entries have to be
    // sorted out again.
    impl.topologyDirty = true;
}

void PhysicsWorld::withdraw(Collider& collider) {
    PhysicsWorld* w = current();
    if (!w) return;
    Impl& impl = *w->impl_;
    // A collider is withdrawn on disable and once more on destruction; the second call finds no
    // handle and ends here.
    if (!eraseHandle(impl.colliders, collider.handle())) return;
    if (Entry* e = collider.builtInto_.entry) {
        if (e->isBody())
            impl.topologyDirty = true; // its body is built again without it
        else
            impl.removeEntry(*e); // a volume or static prop on its own leaves at once
    } else {
        eraseHandle(impl.pending, collider.handle());
    }
    // While a step runs, the world has to survive callbacks that remove the last component. The
    // fixed-step hook checks again afterwards.
    if (w->empty() && !w->stepping_) w->release();
}

// Takes either kind of component and tries both lists, leaving the entries to the next rebuild.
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

void PhysicsWorld::Impl::addEntry(std::unique_ptr<Entry> e) {
    // The stored index lets takeEntry() remove the entry without a search, and each part's link
    // back lets withdraw() find it directly.
    e->index = entries.size();
    for (auto& part : e->parts)
        if (Collider* c = part.get()) c->builtInto_.entry = e.get();
    if (e->kind == EntryKind::Trigger) ++triggerEntries;
    if (e->still()) {
        const std::pair<HandleId, Entry*> key{e->object.id(), e.get()};
        // Inserting in sorted place keeps the list ready for the binary searches in takeEntry()
        // and forMaybeMoved().
        stillByObject.insert(
            std::upper_bound(stillByObject.begin(), stillByObject.end(), key, stillOrder), key);
    }
    entries.push_back(std::move(e));
}

void PhysicsWorld::Impl::removeEntry(Entry& e) {
    std::unique_ptr<Entry> taken = takeEntry(e);
    // A lone box keeps its Bullet objects for the next one shown, up to a few.
    if (spares.size() < kMaxSpares && taken->co && taken->shapes.size() == 1 &&
        taken->shapes.front()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Only the scene references are cleared. The Bullet object and its box remain for
        // createSingle() to reuse. Bodies do not get here, because a body with one box owns two
        // shapes, the box and the compound around it.
        taken->object = {};
        taken->body = {};
        taken->parts.clear();
        spares.push_back(std::move(taken));
    }
}

// Detaches an entry from the world, its parts and the lookup lists, and hands its ownership to the
// caller.
std::unique_ptr<Entry> PhysicsWorld::Impl::takeEntry(Entry& e) {
    // Its broadphase pairs, trigger pairs among them, go with it.
    removeFromWorld(world, e);
    for (auto& part : e.parts)
        if (Collider* c = part.get(); c && c->builtInto_.entry == &e) c->builtInto_.entry = nullptr;
    if (e.kind == EntryKind::Trigger) --triggerEntries;
    // The key must be the same as at insertion, so this has to run while the object reference is
    // still set.
    if (e.still()) {
        const std::pair<HandleId, Entry*> key{e.object.id(), &e};
        auto [from, to] =
            std::equal_range(stillByObject.begin(), stillByObject.end(), key, stillOrder);
        auto it = std::find_if(from, to, [&](const auto& p) { return p.second == &e; });
        if (it != to) stillByObject.erase(it);
    }
    const std::size_t i = e.index;
    // The last entry fills the gap, so nothing is shifted: removing slot 1 of 5 moves slot 4 into
    // 1 and updates its index. The order of entries therefore changes, and loops over them must
    // not remove any.
    std::swap(entries[i], entries.back());
    entries[i]->index = i;
    std::unique_ptr<Entry> taken = std::move(entries.back());
    entries.pop_back();
    return taken;
}

// Looks through the enrolled bodies rather than only at component types, so a body that has been
// withdrawn does not count.
RigidBody* PhysicsWorld::Impl::liveBodyOn(const GameObject& go) const {
    for (const auto& component : go.components())
        for (const auto& body : bodies)
            if (body.get() == component.get()) return body.get();
    return nullptr;
}

// Starts at the object itself, so a body there wins over one on a parent.
RigidBody* PhysicsWorld::Impl::nearestLiveBody(const GameObject& go) const {
    for (const GameObject* g = &go; g; g = g->parent())
        if (RigidBody* rb = liveBodyOn(*g)) return rb;
    return nullptr;
}

// Collects the solid colliders belonging to a body, walking down from its object. Triggers and
// concave shapes are left out, and so is any subtree whose root has a live body of its own.
// liveColliderIds must be filled and sorted beforehand.
void PhysicsWorld::Impl::partsOf(RigidBody& rb, std::vector<Ref<Collider>>& parts) {
    parts.clear();
    partsWalk.clear();
    partsWalk.push_back(&rb.gameObject());
    while (!partsWalk.empty()) {
        const GameObject* go = partsWalk.back();
        partsWalk.pop_back();
        for (const auto& component : go->components()) {
            auto* c = dynamic_cast<Collider*>(component.get());
            if (c && !c->isTrigger && !isConcave(*c) &&
                std::binary_search(liveColliderIds.begin(), liveColliderIds.end(),
                                   c->handle().packed()))
                parts.emplace_back(c);
        }
        // Pushed in reverse because the stack hands out the last one first; children are thus
        // visited in their scene order.
        for (auto it = go->children().rbegin(); it != go->children().rend(); ++it)
            if (!liveBodyOn(**it)) partsWalk.push_back(it->get());
    }
}

// Builds one compound shape from all parts and places it around the centre of mass. The caller
// supplies the parts, which are also stored for comparison at the next rebuild.
void PhysicsWorld::Impl::createBody(RigidBody& rb, const std::vector<Ref<Collider>>& parts) {
    auto e = std::make_unique<Entry>();
    builtAnew = true;
    e->kind = EntryKind::Body;
    e->object = Ref<GameObject>(rb.gameObject());
    e->body = Ref<RigidBody>(rb);
    e->parts = parts;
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
        auto shape = makeShape(part, pt.lossyScale(), *e, hulls, local);
        if (!shape) continue;
        btTransform childWorld = poseOf(pt.position(), pt.rotation()) * local;
        // Takes the part's world pose into the body's frame, which already includes the centre of
        // mass.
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
        // The body gets the plain average of its parts: frictions 0.6 and 0.2 give 0.4. Parts
        // without a shape are not counted.
        info.m_friction = friction / float(used);
        info.m_restitution = bounciness / float(used);
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(e.get());
        body->setLinearVelocity(toBt(rb.velocity_));
        body->setAngularVelocity(toBt(rb.angularVelocity_));
        e->co = std::move(body);
        // The compound only points to its children, so the entry keeps both them and the compound.
        e->shapes.push_back(std::move(compound));
        addToWorld(world, *e);
        if (rb.isKinematic) setKinematic(world, *e, rb, true);
    } else {
        // Without any shape there is nothing to simulate. The entry is still added, so the body
        // counts as built until its parts change.
        e->kinematic = rb.isKinematic;
    }
    addEntry(std::move(e));
}

// Prepares lone boxes in advance so that showing a box later needs no new Bullet objects. The size
// used here is a placeholder that reshape() replaces.
void PhysicsWorld::Impl::topUpSpares() {
    while (spares.size() < kReadySpares) {
        auto e = std::make_unique<Entry>();
        e->parts.reserve(1);
        e->shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        e->co = std::make_unique<btCollisionObject>();
        e->co->setCollisionShape(e->shapes.front().get());
        e->co->setUserPointer(e.get());
        spares.push_back(std::move(e));
    }
}

// Builds the entry of one static or trigger. `attached` is the body a trigger rides on, null for a
// still one, and it decides the broadphase group.
void PhysicsWorld::Impl::createSingle(Collider& c, EntryKind kind, RigidBody* attached) {
    std::unique_ptr<Entry> e;
    if (!spares.empty() && canReshape(c)) {
        e = std::move(spares.back());
        spares.pop_back();
    } else {
        e = std::make_unique<Entry>();
        builtAnew = true;
    }
    e->kind = kind;
    e->object = Ref<GameObject>(c.gameObject());
    e->body = Ref<RigidBody>(attached);
    e->riding = kind == EntryKind::Trigger && attached;
    e->parts.emplace_back(c);
    // A recycled entry may still carry the flag that had it removed.
    e->rebuild = false;
    const Transform& t = c.gameObject().transform();
    e->lastPosition = t.position();
    e->lastRotation = t.rotation();
    e->lastScale = t.lossyScale();
    e->poseStamp = poseStampOf(c.gameObject());
    if (e->co) {
        reshape(c, e->lastScale, *e->co->getCollisionShape(), e->local);
    } else {
        auto shape = makeShape(c, e->lastScale, *e, hulls, e->local);
        // The empty entry is kept, so the collider counts as built and its warning is not repeated
        // at every sync.
        if (!shape) {
            addEntry(std::move(e));
            return;
        }
        e->co = std::make_unique<btCollisionObject>();
        e->co->setCollisionShape(shape.get());
        e->co->setUserPointer(e.get());
        e->shapes.push_back(std::move(shape));
    }
    btCollisionObject& co = *e->co;
    co.setWorldTransform(poseOf(e->lastPosition, e->lastRotation) * e->local);
    co.setFriction(c.friction);
    co.setRestitution(c.bounciness);
    if (kind == EntryKind::Trigger) {
        // Triggers report overlaps but push nothing. They are kept active, unlike the statics
        // below.
        co.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
        co.forceActivationState(ACTIVE_TAG);
    } else {
        co.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Asleep for good: Bullet never wakes a static, and skips its box every step.
        co.forceActivationState(ISLAND_SLEEPING);
    }
    addToWorld(world, *e);
    addEntry(std::move(e));
}

// The quick way in for new colliders, without a full rebuild. It looks through all of them before
// building any: a solid one under a live body changes that body's compound, so it returns false
// and leaves the work to rebuildTopology().
bool PhysicsWorld::Impl::buildPending() {
    for (auto& ref : pending)
        if (Collider* c = ref.get();
            c && !c->builtInto_.entry && !c->isTrigger && nearestLiveBody(c->gameObject()))
            return false;
    for (auto& ref : pending)
        if (Collider* c = ref.get(); c && !c->builtInto_.entry) {
            if (c->isTrigger)
                createSingle(*c, EntryKind::Trigger, nearestLiveBody(c->gameObject()));
            else
                createSingle(*c, EntryKind::Static, nullptr);
        }
    pending.clear();
    return true;
}

// Compares every entry with what the scene now calls for, drops those that no longer fit and
// builds what is missing. Entries that still fit keep their Bullet objects, and with them their
// contacts and speeds.
void PhysicsWorld::Impl::rebuildTopology() {
    topologyDirty = false;
    pending.clear(); // every enrolled collider is built below
    pruneDead(colliders);
    pruneDead(bodies);
    liveColliderIds.clear();
    for (auto& c : colliders)
        liveColliderIds.push_back(c.id().packed());
    // The binary searches here and in partsOf() rely on this order.
    std::sort(liveColliderIds.begin(), liveColliderIds.end());
    auto liveBody = [&](const RigidBody* rb) {
        return std::any_of(bodies.begin(), bodies.end(),
                           [rb](const Ref<RigidBody>& b) { return b.get() == rb; });
    };

    struct Wanted {
        EntryKind kind;
        RigidBody* attached;
    };
    auto wantedFor = [&](Collider& c) -> std::optional<Wanted> {
        RigidBody* rb = nearestLiveBody(c.gameObject());
        if (c.isTrigger) return Wanted{EntryKind::Trigger, rb};
        if (!rb) return Wanted{EntryKind::Static, nullptr};
        // The handle is remembered, so each collider is reported once and not at every rebuild.
        if (isConcave(c) && warnedConcave.insert(c.handle()).second)
            Log::warning(std::string(c.className()) + " on \"" + c.gameObject().name() +
                         "\" cannot move with a rigid body; it is left out.");
        return std::nullopt; // part of the body, or left out
    };

    builtBodies.clear();
    stale.clear();
    for (auto& p : entries) {
        Entry& e = *p;
        if (e.isBody()) {
            RigidBody* rb = e.body.get();
            if (!rb || !liveBody(rb) || e.rebuild) {
                stale.push_back(&e);
                continue;
            }
            partsOf(*rb, partsScratch);
            if (!sameColliders(partsScratch, e.parts)) {
                stale.push_back(&e);
                continue;
            }
            builtBodies.push_back(rb);
        } else {
            Collider* c = e.parts.empty() ? nullptr : e.parts.front().get();
            if (!c ||
                !std::binary_search(liveColliderIds.begin(), liveColliderIds.end(),
                                    c->handle().packed()) ||
                e.rebuild) {
                stale.push_back(&e);
                continue;
            }
            RigidBody* rb = nearestLiveBody(c->gameObject());
            // A volume that starts or stops riding on a body changes its broadphase group.
            bool keep = c->isTrigger ? e.kind == EntryKind::Trigger && (rb != nullptr) == e.riding
                                     : (e.kind == EntryKind::Static && !rb);
            if (!keep) {
                stale.push_back(&e);
                continue;
            }
            // A trigger may have moved from one body to another while still riding; its group
            // stays the same, but the reference must follow.
            e.body = Ref<RigidBody>(rb);
        }
    }
    // Removed only now, because removal reorders the entries the loop above was walking.
    for (Entry* e : stale)
        removeEntry(*e);

    // By index: building reads the lists but never changes them.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        RigidBody* rb = bodies[i].get();
        // Skips bodies that were kept, and also a body listed twice.
        if (!rb || std::find(builtBodies.begin(), builtBodies.end(), rb) != builtBodies.end())
            continue;
        builtBodies.push_back(rb);
        partsOf(*rb, partsScratch);
        createBody(*rb, partsScratch);
    }
    // What is not built into an entry yet (its own or its body's) wants one, or is left out.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider* c = colliders[i].get();
        // Parts of the bodies built above are already linked to an entry and must not get a second
        // one.
        if (!c || c->builtInto_.entry) continue;
        if (auto wanted = wantedFor(*c)) createSingle(*c, wanted->kind, wanted->attached);
    }
}

// Visits the entries that may have moved without touching every static. Entries that are not still
// are always visited; still ones are found through the list of moved objects, unless `all` is set.
// An entry can come up twice when a parent and its child both moved, so `visit` must bear
// repetition, and it must not add or remove entries.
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
            // Finds the first entry on this object; the loop then takes all its neighbours with
            // the same handle.
            auto it = std::lower_bound(
                stillByObject.begin(), stillByObject.end(), key,
                [](const auto& p, std::uint64_t k) { return p.first.packed() < k; });
            for (; it != stillByObject.end() && it->first.packed() == key; ++it)
                visit(*it->second);
            // A moved parent carries its children along, even though only the parent was noted.
            for (auto& child : go->children())
                walkScratch.push_back(child.get());
        }
    }
}

// Copies a pose set by code into Bullet. The stamp is checked first because it is cheaper than
// working out the world pose.
void PhysicsWorld::Impl::followScene(Entry& e) {
    GameObject* go = e.object.get();
    if (!go) return;
    const std::uint64_t stamp = poseStampOf(*go);
    if (stamp == e.poseStamp) return;
    // Stored even if the pose turns out equal, so that the same change is not examined again next
    // time.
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
    // Boxes of resting objects are not refreshed by the step, so queries and pairs would go on
    // using the old place.
    world.updateSingleAabb(e.co.get());
}

// Passes the component's settings, set speeds and gathered forces on to Bullet. The kinematic
// switch comes first because it resets the speeds and the mass that the rest builds on.
void PhysicsWorld::Impl::applyBodyState(Entry& e) {
    RigidBody* rb = e.body.get();
    btRigidBody* b = e.rigid();
    if (!rb) return;
    if (rb->isKinematic != e.kinematic) {
        if (b)
            setKinematic(world, e, *rb, rb->isKinematic);
        else
            e.kinematic = rb->isKinematic;
        // Freezing or releasing starts from rest, so a speed set before the switch is dropped too.
        rb->velocity_ = rb->angularVelocity_ = glm::vec3(0.0f);
        rb->velocityChanged_ = false;
    }
    if (!b) return;
    b->setDamping(std::clamp(rb->drag, 0.0f, 1.0f), std::clamp(rb->angularDrag, 0.0f, 1.0f));
    b->setAngularFactor(btVector3(rb->freezeRotationX ? 0 : 1, rb->freezeRotationY ? 0 : 1,
                                  rb->freezeRotationZ ? 0 : 1));
    bool gravityOff = (b->getFlags() & BT_DISABLE_WORLD_GRAVITY) != 0;
    // The two flags have opposite senses, so equal values mean that Bullet is out of date: gravity
    // off while useGravity is true must be switched on. Unchanged settings then do not wake the
    // body.
    if (gravityOff == rb->useGravity) {
        b->setFlags(rb->useGravity ? b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                   : b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(rb->useGravity ? world.getGravity() : btVector3(0, 0, 0));
        b->activate(true);
    }
    // A frozen body ignores speeds and forces. They are thrown away so that they do not all act at
    // once on release.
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
        // Cleared once handed over, because several syncs can run before the next step and each
        // would add the force again.
        rb->force_ = rb->torque_ = glm::vec3(0.0f);
    }
}

// Brings speed and pose from Bullet back to the scene after a step. Frozen bodies are skipped, as
// the scene moves those.
void PhysicsWorld::Impl::writeBack(Entry& e) {
    RigidBody* rb = e.body.get();
    GameObject* go = e.object.get();
    btRigidBody* b = e.rigid();
    if (!rb || !go || !b || e.kinematic) return;
    rb->velocity_ = toGlm(b->getLinearVelocity());
    rb->angularVelocity_ = toGlm(b->getAngularVelocity());
    // A sleeping body has not moved; writing its pose would only make its transform look changed.
    if (!b->isActive()) return;
    // Takes the centre of mass back out: unrotated, with a centre of mass 1 above the origin and
    // Bullet's body at height 3, the object stands at height 2.
    const btTransform t = b->getWorldTransform() * e.local.inverse();
    Transform& tr = go->transform();
    tr.setPositionAndRotation(toGlm(t.getOrigin()), glm::normalize(toGlm(t.getRotation())));
    // What the scene reads back is the reference for telling code's moves from ours.
    e.lastPosition = tr.position();
    e.lastRotation = tr.rotation();
    e.poseStamp = poseStampOf(*go);
}

// Brings Bullet up to date with the scene. Scale changes are looked for first, since they lead to
// rebuilding; then entries are built; poses and body settings come last and so also reach the new
// entries.
void PhysicsWorld::sync() {
    Impl& impl = *impl_;
    // take() stands first so that the list of moves is fetched even when a rebuild is already due.
    // If it returns false, the list is not relied on and every entry is checked.
    const bool all = !TransformMoves::take(impl.moved) || impl.topologyDirty;
    impl.forMaybeMoved(all, [&](Entry& e) {
        if (GameObject* go = e.object.get();
            go && poseStampOf(*go) != e.poseStamp && go->transform().lossyScale() != e.lastScale) {
            // Scale is baked into the shape, so a new scale needs a new shape, not just a new
            // pose.
            e.rebuild = true;
            impl.topologyDirty = true;
        }
    });
    // Pending colliders are built alone where possible; a rebuild already due handles them itself.
    if (!impl.topologyDirty && !impl.pending.empty() && !impl.buildPending())
        impl.topologyDirty = true;
    const bool rebuilt = impl.topologyDirty;
    if (rebuilt) impl.rebuildTopology();
    // Only a sync that allocated anyway (a scene loading, spares run out) makes new spares.
    if (impl.builtAnew) {
        impl.topUpSpares();
        impl.builtAnew = false;
    }
    impl.forMaybeMoved(all || rebuilt, [&](Entry& e) {
        impl.followScene(e);
        if (e.isBody()) impl.applyBodyState(e);
    });
}

// --- Stepping and trigger volumes -----------------------------------------------------------

void PhysicsWorld::Impl::findTriggerPairs() {
    // Collects this step's overlaps as pairs of handles and notes those that the last step did not
    // have. Handles rather than entries serve as keys, so rebuilding an entry does not raise the
    // same meeting again.
    std::vector<PairKey>& now = overlapsNow;
    now.clear();
    // Only pairs whose boxes the broadphase found overlapping get the exact shape test.
    for (TriggerPairs::Pair& pair : triggerPairs.pairs()) {
        Entry* t = entryOf(pair.trigger);
        Entry* other = entryOf(pair.other);
        if (!t || !other || t->parts.empty()) continue;
        GameObject* a = t->object.get();
        GameObject* b = other->object.get();
        // Objects on the same branch of the hierarchy are parts of one thing and do not trigger
        // each other.
        if (!a || !b || b == a || a->isDescendantOf(*b) || b->isDescendantOf(*a)) continue;
        const std::uint64_t self = t->parts.front().id().packed();
        PairKey key;
        if (other->isBody()) {
            // A trigger does not fire on the body it moves with.
            if (t->body && t->body.id() == other->body.id()) continue;
            // Keyed by the body and not by its parts, so a body made of many colliders enters
            // once.
            key = {self, other->body.id().packed()};
        } else {
            // Two things that never move meet no one: one side needs a body.
            if (!t->body && !(other->kind == EntryKind::Trigger && other->body)) continue;
            std::uint64_t o = other->parts.empty() ? 0 : other->parts.front().id().packed();
            // Two triggers may be reported either way round. Smaller id first makes 7 with 3 and 3
            // with 7 the same key.
            key = other->kind == EntryKind::Trigger ? PairKey{std::min(self, o), std::max(self, o)}
                                                    : PairKey{self, o};
        }
        if (!triggerPairs.touching(pair, world.getDispatchInfo())) continue;
        now.push_back(key);
        // `overlaps` still holds the previous step here. A pair that parted for a step is no
        // longer in it and counts as entering again.
        if (!std::binary_search(overlaps.begin(), overlaps.end(), key))
            entered.emplace_back(Ref<GameObject>(a), Ref<GameObject>(b));
    }
    // Sorted for the next step's binary search, then swapped so that both lists keep their memory.
    std::sort(now.begin(), now.end());
    overlaps.swap(now);
}

void PhysicsWorld::step(float dt) {
    Impl& impl = *impl_;
    // Keeps withdraw() from releasing the world under this function while trigger hooks run.
    stepping_ = true;
    sync();
    // Remembers where each body starts, after moves by code were applied, so drawnPoses() blends
    // only what the simulation did.
    for (auto& e : impl.entries)
        if (e->isBody()) {
            e->stepFromPosition = e->lastPosition;
            e->stepFromRotation = e->lastRotation;
        }
    // With zero substeps Bullet advances by exactly dt in one go, leaving the fixed timing to the
    // engine.
    impl.world.stepSimulation(dt, 0);
    for (auto& e : impl.entries)
        if (e->isBody() && !e->kinematic) {
            impl.writeBack(*e);
            // Bullet boxes bodies where the step began; boxed where they ended, the trigger
            // pairs below are the ones that can touch now.
            if (impl.triggerEntries > 0 && e->co && e->co->isActive())
                impl.world.updateSingleAabb(e->co.get());
        }
    // Triggers and frozen bodies riding on moving ones follow before the overlap test; static
    // colliders ride on no body, so nothing of the step can have moved them.
    for (auto& e : impl.entries)
        if (e->kind == EntryKind::Trigger || (e->isBody() && e->kinematic)) impl.followScene(*e);
    impl.findTriggerPairs();
    // Comes last because the hooks run game code that may hide or destroy objects; no loop over
    // the entries is open by then.
    dispatchTriggerEnters();
    stepping_ = false;
}

// Gives each simulated body a correction that draws it between its last two step poses. Frozen
// bodies are left out, since the step does not move them.
void PhysicsWorld::drawnPoses(float fraction, std::vector<DrawnPose>& out) const {
    out.clear();
    for (const auto& e : impl_->entries) {
        const GameObject* go = e->object.get();
        if (!e->isBody() || e->kinematic || !go) continue;
        // Moved by code since the step: drawn where the code put it.
        if (go->transform().position() != e->lastPosition ||
            go->transform().rotation() != e->lastRotation)
            continue;
        // A fraction of 0 is the start of the step and 1 its end: from x = 2 to x = 4, 0.25 gives
        // 2.5.
        const glm::vec3 at = glm::mix(e->stepFromPosition, e->lastPosition, fraction);
        const glm::quat turn = glm::slerp(e->stepFromRotation, e->lastRotation, fraction);
        const glm::mat4 drawn = glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(turn);
        const glm::mat4 now =
            glm::translate(glm::mat4(1.0f), e->lastPosition) * glm::mat4_cast(e->lastRotation);
        // The matrix undoes the current pose and applies the blended one. It acts in world space,
        // so it can go in front of the matrices of the object and its children alike.
        out.push_back({go, drawn * glm::inverse(now)});
    }
}

void PhysicsWorld::dispatchTriggerEnters() {
    // Swapped, not moved out, so both lists keep their room from step to step.
    auto& entered = impl_->dispatching;
    entered.swap(impl_->entered);
    for (auto& [a, b] : entered) {
        // Both references are checked before each call, because the first hook may destroy either
        // object.
        if (a && b) engine_.dispatchTriggerEnter(*a, *b);
        if (a && b) engine_.dispatchTriggerEnter(*b, *a);
    }
    entered.clear();
}

// Finds the nearest solid surface on the masked layers. The direction need not have unit length.
std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, int layerMask) {
    float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away as well, along with a zero
    // direction.
    if (!(length > 1e-6f) || !(maxDistance > 0.0f)) return std::nullopt;
    glm::vec3 dir = direction / length;
    // This also makes the default infinite distance finite, which the end point needs.
    float reach = std::min(maxDistance, Physics::kMaxRayLength);
    // Moves made by code since the last step must be seen by the query.
    sync();

    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        int mask;
        Closest(const btVector3& from, const btVector3& to, int m)
            : ClosestRayResultCallback(from, to), mask(m) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Entry* e = entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (!e || e->kind == EntryKind::Trigger) return false;
            const GameObject* go = e->object.get();
            // A shift by a layer outside 0 to 31 would be undefined.
            if (!go || go->layer() < 0 || go->layer() > 31) return false;
            // Tests the layer's bit: a mask of ~(1 << 2) has bit 2 clear, so layer 2 is passed
            // over.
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
    // Bullet gives the hit as a fraction of the ray: 0.25 of a 40 unit reach is 10.
    return RaycastHit{toGlm(hit.m_hitPointWorld), normal, float(hit.m_closestHitFraction) * reach,
                      e->object};
}

// Works like raycast() but sweeps a sphere, which must have a positive radius.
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
            // Lets a caller sweep out from inside its own object without hitting itself.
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
    // The fraction measures the travel of the sphere's centre, while the point lies on the surface
    // it touched.
    return RaycastHit{toGlm(hit.m_hitPointWorld), normal, float(hit.m_closestHitFraction) * reach,
                      e->object};
}

// --- Queries ---------------------------------------------------------------------------------

std::optional<RaycastHit> Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           int layerMask) {
    // A missing world means that no collider or body is enrolled, so nothing can be hit.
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

// The same constant the world is set up with, so it can be read even while no world exists.
glm::vec3 Physics::gravity() {
    return {0.0f, kGravity, 0.0f};
}

} // namespace mh
