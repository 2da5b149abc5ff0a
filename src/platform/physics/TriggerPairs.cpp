#include "platform/physics/TriggerPairs.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace mh::physics {
namespace {

/// Notes whether any point of the test lies on or inside both shapes; keeps no points.
struct Touch : btManifoldResult {
    bool touched = false;
    Touch(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
        : btManifoldResult(a, b) {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        if (depth <= 0) touched = true;
    }
};

} // namespace

TriggerPairs::TriggerPairs(btCollisionDispatcher& dispatcher, int triggerGroups)
    : dispatcher_(dispatcher), triggerGroups_(triggerGroups) {
    // Room for a busy scene's worth of meetings, so pairs coming and going allocate nothing.
    pairs_.reserve(64);
}

TriggerPairs::~TriggerPairs() {
    while (!pairs_.empty())
        drop(pairs_.size() - 1);
}

bool TriggerPairs::isTrigger(const btBroadphaseProxy* proxy) const {
    return (proxy->m_collisionFilterGroup & triggerGroups_) != 0;
}

btBroadphasePair* TriggerPairs::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    // The cache calls this only for a pair it did not have, so no pair comes twice.
    if (!isTrigger(a) && !isTrigger(b)) return nullptr;
    if (!isTrigger(a)) std::swap(a, b);
    pairs_.push_back({static_cast<btCollisionObject*>(a->m_clientObject),
                      static_cast<btCollisionObject*>(b->m_clientObject)});
    return nullptr;
}

void* TriggerPairs::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b,
                                          btDispatcher*) {
    // Told of every pair the cache drops, most of them without a trigger.
    if (!isTrigger(a) && !isTrigger(b)) return nullptr;
    const auto* x = static_cast<btCollisionObject*>(a->m_clientObject);
    const auto* y = static_cast<btCollisionObject*>(b->m_clientObject);
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        if ((pairs_[i].trigger == x && pairs_[i].other == y) ||
            (pairs_[i].trigger == y && pairs_[i].other == x)) {
            drop(i);
            break;
        }
    return nullptr;
}

void TriggerPairs::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher*) {
    const auto* co = static_cast<btCollisionObject*>(proxy->m_clientObject);
    for (std::size_t i = pairs_.size(); i-- > 0;)
        if (pairs_[i].trigger == co || pairs_[i].other == co) drop(i);
}

void TriggerPairs::drop(std::size_t index) {
    if (btCollisionAlgorithm* test = pairs_[index].test) {
        test->~btCollisionAlgorithm();
        dispatcher_.freeCollisionAlgorithm(test);
    }
    pairs_[index] = pairs_.back();
    pairs_.pop_back();
}

bool TriggerPairs::touching(Pair& pair, const btDispatcherInfo& info) {
    const btCollisionObject* t = pair.trigger;
    const btCollisionObject* o = pair.other;
    btCollisionObjectWrapper a(nullptr, t->getCollisionShape(), t, t->getWorldTransform(), -1, -1);
    btCollisionObjectWrapper b(nullptr, o->getCollisionShape(), o, o->getWorldTransform(), -1, -1);
    if (!pair.test)
        pair.test = dispatcher_.findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!pair.test) return false;
    Touch touch(&a, &b);
    pair.test->processCollision(&a, &b, info, &touch);
    return touch.touched;
}

} // namespace mh::physics
