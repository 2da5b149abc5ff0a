/*
 * Opens scenes through the loader and steps the engine to see when the target takes over. The
 * fixture registers a loader scene and an empty target whose builder counts its loads.
 */
#include "state/Loading.h"

#include "support/EngineFixture.h"

namespace mh::test {
namespace {

class LoadingTest : public EngineFixture {
protected:
    LoadingTest() {
        registry.add("Loading",
                     [](Scene& s) { s.createObject("Loading").addComponent<Loading>(); });
        registry.add("Target", [this](Scene&) { ++targetLoads; });
    }
    int targetLoads = 0;
};

TEST_F(LoadingTest, OpensTheTargetTwoSecondsAfterItIsReadyAndOnlyOnce) {
    Loading::open("Target");
    engine->applyPendingChanges();
    EXPECT_EQ(engine->activeSceneName(), "Loading");
    // 117 frames here and 6 more below put the switch between 1.95 s and 2.05 s.
    simulate(1.95);
    EXPECT_EQ(engine->activeSceneName(), "Loading");
    simulate(0.1);
    EXPECT_EQ(engine->activeSceneName(), "Target");
    simulate(3.0);
    EXPECT_EQ(targetLoads, 1);
}

TEST_F(LoadingTest, WaitsCountGameTime) {
    Loading::open("Target");
    Time::setTimeScale(0.0f);
    // Five seconds of frames at time scale zero must use up none of the wait.
    simulate(5.0);
    EXPECT_EQ(engine->activeSceneName(), "Loading");
    Time::setTimeScale(1.0f);
    simulate(2.05);
    EXPECT_EQ(engine->activeSceneName(), "Target");
}

TEST_F(LoadingTest, AnUnknownTargetKeepsTheLoaderUp) {
    Loading::open("NoSuchScene");
    simulate(5.0);
    EXPECT_EQ(engine->activeSceneName(), "Loading");
    EXPECT_EQ(Loading::levelName, "NoSuchScene");
}

} // namespace
} // namespace mh::test
