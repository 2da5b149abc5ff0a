/*
 * Covers how the manager finds its presets, starts shakes from the pool, and stops or pauses them
 * by name or all together. Presets are collected in the first frame, which the fixture's build
 * already runs, so changes to the preset objects go into its callback. Each started shake is a
 * pooled processor kept in a list under its preset's name, and it goes back to the pool when its
 * time is up. The clock is a second way to pause, with a state of its own.
 */
#include "ShakeFixture.h"

namespace mh::test {
namespace {

class ShakeManagerTest : public ShakeFixture {};

TEST_F(ShakeManagerTest, PresetsAreTheShownChildrenByNameMeasuredFromTheMainCamera) {
    // Hidden before the first frame, when the manager gathers its presets; the hidden child is
    // left out and its name then counts as unknown.
    build([](ShakeInfo& bump, ShakeInfo&) { bump.gameObject().setActive(false); });
    EXPECT_EQ(manager->ShakeInfos.size(), 1u);
    EXPECT_FALSE(manager->ShakeInfoDict.contains("Bump"));
    ASSERT_TRUE(manager->ShakeInfoDict.contains("Boom"));
    EXPECT_EQ(preset("Boom").Cam.get(), camera->getComponent<Camera>());
    EXPECT_EQ(manager->ShakeClock.get(), manager->gameObject().getComponent<Clock>());
    EXPECT_EQ(manager->ShakeClock->clockTarget.get(), manager);

    EXPECT_EQ(manager->AddShake("Bump"), nullptr);
    EXPECT_TRUE(log.contains("CameraShake, sake info with this name does not exists: Bump"));
}

TEST_F(ShakeManagerTest, ShakesComeFromThePoolUntilItIsExhausted) {
    // One prepared copy and a limit of 3, shared by the presets: two Bumps and one Boom use it up.
    build({}, 1, 3);
    ShakeProcessor* a = manager->AddShake("Bump");
    ShakeProcessor* b = manager->AddShake("Boom");
    ShakeProcessor* c = manager->AddShake("Bump");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(a->Info.get(), &preset("Bump"));
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_EQ(manager->AddShake("Bump"), nullptr);
    ASSERT_EQ(manager->ShakeProcessors.size(), 2u);
    EXPECT_EQ(manager->ShakeProcessors[0].first, "Bump"); // in the order first started
    EXPECT_EQ(manager->ShakeProcessors[1].first, "Boom");
    EXPECT_EQ(runningShakes("Bump"), 2);

    // Both shakes of a list end in the same frame: removing one must not skip the other.
    int frame = 0;
    // The bound of 120 frames, 2 seconds, ends the loop even if the shakes never finish.
    while (runningShakes("Bump") == 2 && frame++ < 120)
        frames(1);
    EXPECT_EQ(runningShakes("Bump"), 0);
    EXPECT_EQ(runningShakes("Boom"), 0);
    EXPECT_EQ(manager->ShakeProcessors.size(), 2u); // the lists stay, empty
    // Works only because the finished shakes gave their places back to the pool.
    EXPECT_NE(manager->AddShake("Bump"), nullptr);
}

TEST_F(ShakeManagerTest, WithoutAShakeEntryNoShakeStarts) {
    build({});
    pool->entries[0].Name = "Other"; // the entry map was built on creation, under "Shake"
    IPool::I.get()->awake();
    EXPECT_EQ(manager->AddShake("Bump"), nullptr);
    // The preset itself is known; it is the pool that refuses, as the manager asks it for an entry
    // named "Shake".
    EXPECT_TRUE(log.contains("The name is not a part of the pool: Shake"));
}

TEST_F(ShakeManagerTest, StopLeavesAtMostHalfASecond) {
    struct Case {
        float left, expected;
    };
    // Stopping only shortens: 0.3 s is under the half second and stays, 2.0 s is cut to 0.5, and
    // exactly 0.5 is unchanged.
    const Case cases[] = {{0.3f, 0.3f}, {2.0f, 0.5f}, {0.5f, 0.5f}};
    build([](ShakeInfo& bump, ShakeInfo& boom) {
        bump.ShakeDuration = 3.0f;
        boom.ShakeDuration = 3.0f;
    });
    for (const Case& c : cases) {
        ShakeProcessor* p = manager->AddShake("Bump");
        ShakeProcessor* other = manager->AddShake("Boom");
        p->CurrentShakeDuration = c.left;
        manager->Stop("Bump");
        EXPECT_EQ(p->CurrentShakeDuration, c.expected) << c.left;
        EXPECT_EQ(other->CurrentShakeDuration, 3.0f);
        // Without a name the stop reaches the remaining presets too, so Boom drops from 3 s to 0.5
        // s.
        manager->Stop();
        EXPECT_EQ(other->CurrentShakeDuration, 0.5f);
        simulate(c.expected + 0.05);
        EXPECT_EQ(runningShakes("Bump"), 0) << c.left;
        // Lets Boom run out as well, so that the next case starts with both lists empty.
        simulate(0.5);
        EXPECT_EQ(runningShakes("Boom"), 0);
    }
    manager->Stop("Nobody"); // no list: nothing happens
}

TEST_F(ShakeManagerTest, PausingByNameFreezesOnlyThatPreset) {
    build({});
    ShakeProcessor* bump = manager->AddShake("Bump");
    ShakeProcessor* boom = manager->AddShake("Boom");
    frames(1);
    const glm::vec3 frozenPos = bump->ShakeLocalPos;
    manager->SetPaused("Bump", true);
    frames(30);
    // The single frame before the pause is all that was counted. Boom ran for 31 frames and has
    // about 0.48 s left.
    EXPECT_FLOAT_EQ(bump->CurrentShakeDuration, 1.0f - kStep);
    EXPECT_EQ(bump->ShakeLocalPos, frozenPos);
    EXPECT_LT(boom->CurrentShakeDuration, 0.5f);

    manager->SetPaused("Bump", false);
    frames(1);
    EXPECT_LT(bump->CurrentShakeDuration, 1.0f - kStep);
}

TEST_F(ShakeManagerTest, TheClockPausesAndContinuesEveryShakeOnce) {
    build({});
    ShakeProcessor* bump = manager->AddShake("Bump");
    ShakeProcessor* boom = manager->AddShake("Boom");
    Clock& clock = *manager->ShakeClock;
    // No frame runs in this test, so pausing has to reach the processors within the call.
    clock.Pause();
    EXPECT_TRUE(clock.Paused);
    EXPECT_TRUE(bump->doPause);
    EXPECT_TRUE(boom->doPause);
    // Continued by hand behind the clock's back: the clock, still paused, does not pause again.
    manager->SetPaused(false);
    // The clock goes by its own flag, not by the state of the shakes, so a repeated pause is
    // dropped and Bump goes on.
    clock.Pause();
    EXPECT_FALSE(bump->doPause);
    clock.Continue();
    EXPECT_FALSE(clock.Paused);
    manager->SetPaused(true);
    clock.Continue(); // not paused: nothing reaches the manager
    EXPECT_TRUE(boom->doPause);
}

} // namespace
} // namespace mh::test
