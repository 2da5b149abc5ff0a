/*
 * Fixes the order in which the engine calls component hooks, and when hiding, scene changes and
 * destruction take effect. A tracing component writes each hook it receives to one shared list,
 * and the tests compare that list with the exact sequence expected. Most tests build a scene, run
 * some frames, clear the list and then provoke one change, so that only its hooks remain. Time
 * advances only when a test asks for frames or simulated seconds.
 */
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace mh::test {
namespace {

// Points at the current test's trace. The fixture sets it on construction and clears it on
// destruction, so hooks that run outside a test's life write nothing.
std::vector<std::string>* gTrace = nullptr;

class Tracer : public Behaviour {
    MH_COMPONENT(Tracer)
    std::string id;
    void note(const std::string& hook) {
        if (gTrace) gTrace->push_back(id + "." + hook);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void onGUI() override { note("onGUI"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
};

class HooksTest : public EngineFixture {
protected:
    HooksTest() { gTrace = &trace; }
    ~HooksTest() override { gTrace = nullptr; }
    Tracer& add(GameObject& go, const std::string& id) {
        auto& t = go.addComponent<Tracer>();
        // The name is set after the component is added, yet awake is recorded with it. That works
        // because creation hooks wait until the scene builder has returned.
        t.id = id;
        return t;
    }
    int countOf(const std::string& entry) const {
        return static_cast<int>(std::count(trace.begin(), trace.end(), entry));
    }
    std::vector<std::string> trace;
};

TEST_F(HooksTest, AllCreationHooksOfASceneRunBeforeAnyStartAndHiddenObjectsWaitForShow) {
    loadScene("S", [&](Scene& s) {
        add(s.createObject("a"), "a");
        auto& hidden = s.createObject("h");
        add(hidden, "h");
        // Hidden while the scene is still being built, so not even awake runs for it until it is
        // first shown.
        hidden.setActive(false);
        add(s.createObject("b"), "b");
    });
    EXPECT_EQ(trace, (std::vector<std::string>{"a.awake", "a.onEnable", "b.awake", "b.onEnable"}));
    trace.clear();
    frames(1);
    // Frame order: start, one fixed step of 1/60 s, update, late, two GUI passes.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"a.start", "b.start", "a.fixedUpdate", "b.fixedUpdate",
                                        "a.update", "b.update", "a.lateUpdate", "b.lateUpdate",
                                        "a.onGUI", "b.onGUI", "a.onGUI", "b.onGUI"}));
    trace.clear();
    // Showing an object runs awake and onEnable at once, inside the call. Its start is left for
    // the next frame, ahead of its first update.
    engine->findIncludingHidden("h")->setActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"h.awake", "h.onEnable"}));
    frames(1);
    EXPECT_EQ(countOf("h.start"), 1);
    EXPECT_EQ(countOf("h.update"), 1);
}

TEST_F(HooksTest, HiddenObjectsGetNoTicksAndDisabledHooksPair) {
    // The tracer sits on the child while the parent is hidden and shown, so the hooks must reach
    // down the tree.
    loadScene("S", [&](Scene& s) { add(s.createObject("a").addChild("child"), "c"); });
    frames(1);
    trace.clear();
    engine->find("a")->setActive(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.onDisable"}));
    trace.clear();
    frames(10);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(engine->find("a"), nullptr);
    engine->findIncludingHidden("a")->setActive(true);
    // Only onEnable comes back; awake belongs to the first showing and is not repeated.
    EXPECT_EQ(trace, (std::vector<std::string>{"c.onEnable"}));
}

TEST_F(HooksTest, FixedStepsFollowScaledTime) {
    loadScene("S", [&](Scene& s) { add(s.createObject("a"), "a"); });
    simulate(1.0);
    // One step either way is allowed, because frame times added up in floating point can fall just
    // short of a step boundary.
    EXPECT_NEAR(countOf("a.fixedUpdate"), 60, 1);
    trace.clear();
    Time::setTimeScale(0.0f);
    simulate(1.0);
    EXPECT_EQ(countOf("a.fixedUpdate"), 0);
    // A time scale of zero stops the fixed steps but not the frames: one second still gives 60
    // updates.
    EXPECT_EQ(countOf("a.update"), 60);
}

TEST_F(HooksTest, SceneChangeDestroysObjectsButNotSurvivors) {
    loadScene("S", [&](Scene& s) {
        add(s.createObject("stay"), "stay");
        add(s.createObject("go"), "go");
    });
    registry.add("T", [](Scene&) {});
    engine->markSurvivesSceneChange(*engine->find("stay"));
    frames(1);
    trace.clear();
    engine->loadSceneNow("T");
    // The survivor gets no hooks at all from the change, neither disabled nor enabled again.
    EXPECT_EQ(trace, (std::vector<std::string>{"go.onDisable", "go.onDestroy"}));
    EXPECT_NE(engine->find("stay"), nullptr);
    EXPECT_EQ(engine->find("go"), nullptr);
}

TEST_F(HooksTest, DestroyTakesEffectAtEndOfFrameAndEmptiesHandles) {
    Ref<GameObject> ref;
    Ref<Tracer> tracer;
    loadScene("S", [&](Scene& s) {
        auto& go = s.createObject("a");
        tracer = &add(go, "a");
        ref = &go;
    });
    engine->destroy(*ref);
    EXPECT_TRUE(ref); // still there until the frame ends
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(tracer);
    EXPECT_EQ(countOf("a.update"), 0); // marked objects get no more ticks

    loadScene("S2", [&](Scene& s) { ref = &s.createObject("b"); });
    // With a delay of 0.5 s the object is still there after 0.45 s and gone after 0.55 s.
    engine->destroy(*ref, 0.5f);
    simulate(0.45);
    EXPECT_TRUE(ref);
    simulate(0.1);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace mh::test

namespace mh::test {
namespace {

// Leaves the scene from inside its own awake, which changes the list of root objects while the
// engine is still walking it.
class Survivor : public Behaviour {
    MH_COMPONENT(Survivor)
    void awake() override { Engine::current().markSurvivesSceneChange(gameObject()); }
};

TEST_F(HooksTest, AnObjectLeavingTheSceneDuringCreationDoesNotSkipTheNext) {
    loadScene("S", [&](Scene& s) {
        s.createObject("survivor").addComponent<Survivor>();
        add(s.createObject("next"), "next");
    });
    // Once the first root has left, the next one moves into its place. A walk that simply stepped
    // to the following index would pass over it, and its awake count would be 0.
    EXPECT_EQ(countOf("next.awake"), 1);
    // The survivor ended up in the persistent scene, the only root there.
    EXPECT_EQ(engine->persistentScene().roots().size(), 1u);
}

} // namespace
} // namespace mh::test
