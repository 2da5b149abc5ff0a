#pragma once

#include <btBulletCollisionCommon.h>
#include <vector>

namespace mh::physics {

/// The pairs of a trigger volume and something else whose boxes overlap, as the broadphase
/// finds and drops them, so a step tests shapes only where the boxes already meet. Each pair
/// keeps its shape test from step to step: a compound's child tests are made once, not per step.
/// Registered as the pair cache's ghost-pair callback; a proxy counts as a trigger when its
/// group has a bit of `triggerGroups`.
class TriggerPairs : public btOverlappingPairCallback {
public:
    struct Pair {
        btCollisionObject* trigger;
        btCollisionObject* other; // may be a trigger too
        btCollisionAlgorithm* test = nullptr;
    };

    TriggerPairs(btCollisionDispatcher& dispatcher, int triggerGroups);
    ~TriggerPairs() override;
    TriggerPairs(const TriggerPairs&) = delete;
    TriggerPairs& operator=(const TriggerPairs&) = delete;

    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b,
                                btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                               btDispatcher* dispatcher) override;

    std::vector<Pair>& pairs() { return pairs_; }
    /// Whether the two shapes touch or overlap where they stand now.
    bool touching(Pair& pair, const btDispatcherInfo& info);

private:
    bool isTrigger(const btBroadphaseProxy* proxy) const;
    void drop(std::size_t index);

    btCollisionDispatcher& dispatcher_;
    int triggerGroups_;
    std::vector<Pair> pairs_;
};

} // namespace mh::physics
