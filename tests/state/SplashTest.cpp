/*
 * Steps a two-image splash scene through simulated time and checks that exactly one image is
 * active at each chosen moment, just before and after the swaps.
 */
#include "state/SplashimageOnoff.h"
#include "support/EngineFixture.h"

namespace mh::test {
namespace {

using SplashTest = EngineFixture;

TEST_F(SplashTest, ImagesAlternateEveryOneAndAHalfSeconds) {
    loadScene("Splash", [](Scene& s) {
        auto& root = s.createObject("Splash");
        auto& splash = root.addComponent<SplashimageOnoff>();
        splash.Spalsh1 = &root.addChild("Spalsh1");
        splash.spalash2 = &root.addChild("spalash2");
    });
    struct Case {
        double at;
        bool first;
    };
    double now = 0;
    for (Case c : {Case{0.1, true}, Case{1.45, true}, Case{1.55, false}, Case{2.95, false},
                   Case{3.05, true}, Case{4.55, false}}) {
        // Case times count from the scene's load, but simulate() takes a duration: going from 0.1
        // to 1.45 runs 1.35 s.
        simulate(c.at - now);
        now = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_EQ(engine->findIncludingHidden("Spalsh1")->activeSelf(), c.first);
        EXPECT_EQ(engine->findIncludingHidden("spalash2")->activeSelf(), !c.first);
    }
}

} // namespace
} // namespace mh::test
