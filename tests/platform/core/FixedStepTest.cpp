#include "platform/core/Behaviour.h"
#include "support/EngineFixture.h"

namespace mh::test {
namespace {

class StepCounter : public Behaviour {
    MH_COMPONENT(StepCounter)
    int* steps = nullptr;
    void fixedUpdate() override { ++*steps; }
};

using FixedStepTest = EngineFixture;

TEST_F(FixedStepTest, ASlowFrameRunsAFewStepsAndTheGameFallsBehindInsteadOfSpiralling) {
    int steps = 0;
    loadScene("S",
              [&](Scene& s) { s.createObject("C").addComponent<StepCounter>().steps = &steps; });
    engine->frame(Time::kMaximumDeltaTime);
    EXPECT_EQ(steps, Time::kMaxFixedStepsPerFrame);
    steps = 0;
    engine->frame(Time::fixedDeltaTime());
    EXPECT_EQ(steps, 1); // what the slow frame could not run is dropped, not owed

    // Frames between steps carry the way to the next one.
    engine->frame(Time::fixedDeltaTime() * 0.25f);
    EXPECT_NEAR(Time::fixedStepFraction(), 0.25f, 1e-3f);
    engine->frame(Time::fixedDeltaTime() * 0.5f);
    EXPECT_NEAR(Time::fixedStepFraction(), 0.75f, 1e-3f);
    EXPECT_EQ(steps, 1);
}

} // namespace
} // namespace mh::test
