#include "PhysicsTestSupport.h"
#include "platform/core/AllocationCounter.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// Runs a chain of gates as a checkpoint run does: hides each gate it meets and shows the next.
class GateChain : public Behaviour {
    MH_COMPONENT(GateChain)
    std::vector<GameObject*> gates;
    int met = 0;
    void onTriggerEnter(GameObject& other) override {
        ++met;
        other.setActive(false);
        for (std::size_t i = 0; i + 1 < gates.size(); ++i)
            if (gates[i] == &other && !gates[i + 1]->activeSelf()) gates[i + 1]->setActive(true);
    }
};

class StepAllocationTest : public EngineFixture {
protected:
    static constexpr int kGates = 10;
    GameObject* crate = nullptr;
    GateChain* runner = nullptr;

    void SetUp() override {
        loadScene("S", [&](Scene& s) {
            ground(s);
            // A field of props that the crate never touches: the step must not scale with them.
            for (int i = 0; i < 400; ++i)
                box(s, "Prop", {-60.0f + float(i % 20) * 6.0f, 0.5f, 20.0f + float(i / 20) * 6.0f},
                    glm::vec3(1.0f), false);
            crate = &box(s, "Crate", {0, 1, 0});
            crate->getComponent<RigidBody>()->useGravity = false;
            runner = &crate->addComponent<GateChain>();
            for (int i = 0; i < kGates; ++i) {
                GameObject& g = triggerBox(s, "Gate", {5.0f * float(i + 1), 1, 0}, {2, 2, 2});
                g.setActive(i == 0); // the rest are first shown one by one, in play
                runner->gates.push_back(&g);
            }
        });
        crate->getComponent<RigidBody>()->setVelocity({6, 0, 0});
    }

    std::uint64_t allocationsOver(int steps) {
        PhysicsWorld& world = *PhysicsWorld::current();
        AllocationCounter::countThisThread();
        const std::uint64_t before = AllocationCounter::count();
        for (int i = 0; i < steps; ++i)
            world.step(kStep);
        return AllocationCounter::count() - before;
    }
};

TEST_F(StepAllocationTest, StepsAllocateNothingWhileVolumesAreMetHiddenAndShown) {
    // Warm-up: the first gate is met and hidden, so every buffer has had its first use.
    simulate(1.0);
    ASSERT_EQ(runner->met, 1);

    EXPECT_EQ(allocationsOver(420), 0u);
    EXPECT_GE(runner->met, 8);

    // Every gate shown again, and the crate sent back through them.
    for (GameObject* g : runner->gates)
        g->setActive(true);
    crate->getComponent<RigidBody>()->setVelocity({-6, 0, 0});
    const int before = runner->met;
    EXPECT_EQ(allocationsOver(420), 0u);
    EXPECT_GE(runner->met - before, 8);
}

} // namespace
} // namespace mh::test
