/*
 * Checks when delayed calls, coroutines and scene loads take effect against frames, time scale,
 * object activity and scene changes. The tests get a Timed component from make(), start work on it
 * by handler name or as a coroutine, advance the engine with frames() or simulate(), then read the
 * counters that the work raises. Those counters live inside the component, so once its scene has
 * been replaced a test must look at the static ping count, a Ref or the engine instead.
 */
#include "support/EngineFixture.h"

namespace mh::test {
namespace {

class Timed : public Behaviour {
    MH_COMPONENT(Timed)
    int calls = 0;
    int steps = 0;
    bool flag = false;
    /// Outlives the object, so a call made after it is gone still shows.
    static inline int pings = 0;
    void Ping() {
        ++calls;
        ++pings;
    }
    void LoadNext() {
        Engine::current().loadScene("Next");
        ++calls; // still runs: the load waits for the handler to return
    }
    // Delayed calls find their method through these strings, so a method left out of the table
    // can't be invoked by name. The table is built on the first call and shared by all Timed
    // objects.
    const HandlerTable& handlers() const override {
        static const HandlerTable table{{"Ping", &Timed::Ping}, {"LoadNext", &Timed::LoadNext}};
        return table;
    }
    Task waitScaled(float s) {
        co_await WaitForSeconds{s};
        ++steps;
    }
    Task waitReal(float s) {
        co_await WaitForSecondsRealtime{s};
        ++steps;
    }
    // The condition reads flag through this, so it must not be polled once the component is
    // destroyed.
    Task waitFlag() {
        co_await WaitUntil{[this] { return flag; }};
        ++steps;
    }
    // The pointer is held by the coroutine's parameter and by the lambda inside ready, so the use
    // count drops to the caller's one only when both are destroyed.
    Task waitShared(std::shared_ptr<int> value) {
        WaitUntil ready{[value] { return *value > 0; }};
        co_await ready;
        ++steps;
    }
    Task nested() {
        co_await waitScaled(0.5f);
        co_await NextFrame{};
        ++steps;
    }
};

class SchedulingTest : public EngineFixture {
protected:
    // The scene owns the returned object, so the reference dies when another scene replaces "S".
    // "Next" is only registered here, ready for tests that load it later.
    Timed& make() {
        Timed* t = nullptr;
        loadScene("S", [&](Scene& s) { t = &s.createObject("t").addComponent<Timed>(); });
        registry.add("Next", [](Scene&) {});
        frames(1);
        return *t;
    }
};

TEST_F(SchedulingTest, DelayedCallsAndTimedStepsUnderTimeScale) {
    struct Case {
        const char* what;
        float timeScale;
        int expectedCalls;
        int expectedSteps;
    };
    for (Case c :
         {Case{"normal", 1.0f, 1, 2}, Case{"paused", 0.0f, 0, 1}, Case{"double", 2.0f, 1, 2}}) {
        SCOPED_TRACE(c.what);
        Timed& t = make();
        Time::setTimeScale(c.timeScale);
        t.invoke("Ping", 1.0f);
        t.startCoroutine(t.waitScaled(1.0f));
        t.startCoroutine(t.waitReal(1.0f)); // real time runs on at any scale
        // 1.1 s passes the 1 s delays. At scale 0 only the real-time wait ends, which gives 0
        // calls and 1 step; at scale 2 the call still fires just once.
        simulate(1.1);
        EXPECT_EQ(t.calls, c.expectedCalls);
        EXPECT_EQ(t.steps, c.expectedSteps);
        // The scale outlives the object, so it goes back to 1 before the next case builds its
        // scene.
        Time::setTimeScale(1.0f);
    }
}

TEST_F(SchedulingTest, DelayedCallFiresOnceAtItsTimeAndCanBeCancelled) {
    Timed& t = make();
    t.invoke("Ping", 0.5f);
    EXPECT_TRUE(t.isInvoking("Ping"));
    // 0.45 s is short of the 0.5 s delay and the next 0.1 s passes it; the further second shows
    // that the call does not repeat.
    simulate(0.45);
    EXPECT_EQ(t.calls, 0);
    simulate(0.1);
    EXPECT_EQ(t.calls, 1);
    simulate(1.0);
    EXPECT_EQ(t.calls, 1);
    t.invoke("Ping", 0.2f);
    t.cancelInvoke("Ping");
    simulate(0.5);
    EXPECT_EQ(t.calls, 1);
    t.invoke("NoSuchHandler", 0.1f);
    EXPECT_TRUE(
        log.contains("Timed has no handler named \"NoSuchHandler\"; the delayed call is skipped."));
}

TEST_F(SchedulingTest, HiddenObjectsKeepDelayedCallsButLoseTimedSteps) {
    Timed& t = make();
    t.invoke("Ping", 0.2f);
    t.startCoroutine(t.waitScaled(0.2f));
    // Deactivating ends the coroutine for good but leaves the delayed call pending.
    t.gameObject().setActive(false);
    simulate(0.5);
    EXPECT_EQ(t.calls, 1);
    EXPECT_EQ(t.steps, 0);
    EXPECT_EQ(engine->runningCoroutines(), 0u);
}

TEST_F(SchedulingTest, NestedStepsAndWaitUntil) {
    Timed& t = make();
    t.startCoroutine(t.nested());
    simulate(0.45);
    EXPECT_EQ(t.steps, 0);
    // Stepping one frame at a time stops on the very frame in which the 0.5 s wait ends; the cap
    // of 20 keeps a wait that never ends from hanging the test.
    for (int i = 0; i < 20 && t.steps == 0; ++i)
        frames(1);
    EXPECT_EQ(t.steps, 1); // the inner wait ended
    frames(1);
    EXPECT_EQ(t.steps, 2); // one frame later the outer step ends
    t.startCoroutine(t.waitFlag());
    frames(3);
    EXPECT_EQ(t.steps, 2);
    t.flag = true;
    frames(1);
    EXPECT_EQ(t.steps, 3);
    auto value = std::make_shared<int>(0);
    t.startCoroutine(t.waitShared(value));
    frames(2);
    *value = 1;
    frames(1);
    EXPECT_EQ(t.steps, 4);
    EXPECT_EQ(value.use_count(), 1); // the finished step let go of its capture
}

TEST_F(SchedulingTest, LoadRequestedInHandlerTakesEffectAfterItReturns) {
    Timed& t = make();
    Ref<Timed> ref(t);
    t.invoke("LoadNext", 0.0f);
    frames(1);
    EXPECT_EQ(engine->activeSceneName(), "Next");
    EXPECT_FALSE(ref); // the old scene, its delayed calls and timed steps are gone
}

TEST_F(SchedulingTest, AHandlerCalledBetweenFramesLoadsOnlyAfterItReturns) {
    Timed& t = make();
    Ref<Timed> ref(t);
    ASSERT_TRUE(t.handlers().call(t, "LoadNext"));
    EXPECT_EQ(t.calls, 1); // the handler ran to its end on a live object
    EXPECT_EQ(engine->activeSceneName(), "S");
    // Outside a frame the requested load stays queued until this call applies it.
    engine->applyPendingChanges();
    EXPECT_EQ(engine->activeSceneName(), "Next");
    EXPECT_FALSE(ref);
}

TEST_F(SchedulingTest, SceneChangeCancelsDelayedCallsOfTheObjectsItRemoves) {
    Timed& t = make();
    // The static count carries over from earlier tests, so it starts from zero here.
    Timed::pings = 0;
    t.invoke("Ping", 0.5f);
    t.startCoroutine(t.waitScaled(0.5f));
    // From here on t refers to a destroyed object; only static and engine state may be read.
    engine->loadSceneNow("Next");
    simulate(1.0);
    EXPECT_EQ(engine->runningCoroutines(), 0u);
    EXPECT_EQ(Timed::pings, 0);
    for (const LogLine& line : log.lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

} // namespace
} // namespace mh::test
