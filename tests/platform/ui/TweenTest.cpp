/*
 * Checks tweens that move or scale an object over simulated time. A "from" tween jumps to the
 * given values at the call and returns to where the object was laid out; a "to" tween leaves the
 * object alone until its delay is over. Axes that are not given keep their values. The work is
 * done by a TweenRunner component on the object, whose tracks some tests inspect.
 */
#include "platform/ui/Tween.h"

#include "platform/ui/TweenRunner.h"
#include "support/EngineFixture.h"

namespace mh::test {
namespace {

class TweenTest : public EngineFixture {
protected:
    // The parent's offset makes the child's world position (110, 70, 30), so mixing up world and
    // local space shows.
    TweenTest() {
        loadScene("Tweens", [this](Scene& s) {
            GameObject& parent = s.createObject("Parent");
            parent.transform().setLocalPosition({100.0f, 50.0f, 0.0f});
            GameObject& child = parent.addChild("Child");
            child.transform().setLocalPosition({10.0f, 20.0f, 30.0f});
            child.transform().setLocalScale({2.0f, 3.0f, 4.0f});
            object = &child;
        });
    }
    glm::vec3 local() const { return object->transform().localPosition(); }
    glm::vec3 scale() const { return object->transform().localScale(); }
    // An object that was never tweened has no runner, which counts as not tweening.
    bool tweening() const {
        auto* r = object->getComponent<TweenRunner>();
        return r && r->tweening();
    }
    GameObject* object = nullptr;
};

TEST_F(TweenTest, MoveFromJumpsAtOnceWaitsForItsDelayAndEndsOnTheLaidOutPosition) {
    Tween::moveFrom(*object, {.y = -2000.0f, .delay = 0.5f, .easing = "spring", .local = true});
    EXPECT_EQ(local(), glm::vec3(10.0f, -2000.0f, 30.0f)) << "only y jumps, at the call";
    simulate(0.5);
    EXPECT_NEAR(local().y, -2000.0f, 0.5f)
        << "spring starts at the start value when the delay ends";
    simulate(0.25);
    EXPECT_GT(local().y, -2000.0f);
    // 1.55 s have now passed, beyond the 0.5 s delay and the default duration of 1 s.
    simulate(0.8);
    EXPECT_EQ(local(), glm::vec3(10.0f, 20.0f, 30.0f));
    EXPECT_FALSE(tweening());
}

TEST_F(TweenTest, WorldAndLocalSpaceTakeTheirCoordinatesFromDifferentFrames) {
    // Without the local flag the value is a world coordinate: -1500 less the parent's 50 is -1550
    // locally.
    Tween::moveFrom(*object, {.y = -1500.0f});
    EXPECT_FLOAT_EQ(object->transform().position().y, -1500.0f);
    EXPECT_FLOAT_EQ(local().y, -1550.0f);
    simulate(1.1);
    EXPECT_EQ(local(), glm::vec3(10.0f, 20.0f, 30.0f));
}

TEST_F(TweenTest, ScaleFromGrowsTheGivenAxesBackToTheLaidOutScale) {
    Tween::scaleFrom(*object, {.x = 0.0f, .y = 0.0f, .delay = 0.25f, .easing = "easeInOutBounce"});
    EXPECT_EQ(scale(), glm::vec3(0.0f, 0.0f, 4.0f));
    // Still inside the 0.25 s delay, with x and y held at their start.
    simulate(0.2);
    EXPECT_EQ(scale(), glm::vec3(0.0f, 0.0f, 4.0f));
    simulate(1.1);
    EXPECT_EQ(scale(), glm::vec3(2.0f, 3.0f, 4.0f));
}

TEST_F(TweenTest, DefaultsAreOneSecondNoDelayAndEaseOutExpo) {
    Tween::moveFrom(*object, {.x = 0.0f, .local = true});
    simulate(0.5);
    // Half-way, easeOutExpo has covered 0.96875 of the way from 0 to 10.
    EXPECT_NEAR(local().x, 10.0f * Easing::apply(Ease::OutExpo, 0.5f), 1e-3f);
    simulate(0.51);
    EXPECT_FLOAT_EQ(local().x, 10.0f);
}

TEST_F(TweenTest, MoveToStartsWhereTheObjectIsAfterTheDelay) {
    Tween::moveTo(*object,
                  {.x = -23.0f, .time = 0.5f, .delay = 0.2f, .easing = "spring", .local = true});
    // Two frames fall within the 0.2 s delay.
    frames(2);
    EXPECT_EQ(local(), glm::vec3(10.0f, 20.0f, 30.0f)) << "moveTo does not jump";
    // The start is read when the delay ends, so the tween sets off from x 40 and not from 10.
    object->transform().setLocalPosition({40.0f, 20.0f, 30.0f}); // moved during the delay
    simulate(0.25);
    EXPECT_LT(local().x, 40.0f);
    simulate(0.5);
    EXPECT_EQ(local(), glm::vec3(-23.0f, 20.0f, 30.0f));
}

TEST_F(TweenTest, ANewTweenFinishesTheOneItReplaces) {
    Tween::moveFrom(*object, {.y = -2000.0f, .local = true});
    simulate(0.3);
    // The running move is completed first. Otherwise y would be left part of the way home.
    Tween::moveFrom(*object, {.x = 500.0f, .local = true});
    EXPECT_EQ(local(), glm::vec3(500.0f, 20.0f, 30.0f)) << "y jumped home before x started";
    simulate(1.1);
    EXPECT_EQ(local(), glm::vec3(10.0f, 20.0f, 30.0f));
    ASSERT_TRUE(object->getComponent<TweenRunner>());
    // The second tween reuses the runner instead of adding another component.
    EXPECT_EQ(object->getComponents<TweenRunner>().size(), 1u);
}

TEST_F(TweenTest, TweensWaitWhileHiddenOrPausedUnlessTheyCountRealTime) {
    Tween::moveFrom(*object, {.y = 0.0f, .local = true});
    // A hidden object gets no updates, so 2 s pass without moving the tween on.
    object->setActive(false);
    simulate(2.0);
    EXPECT_FLOAT_EQ(local().y, 0.0f);
    object->setActive(true);
    Time::setTimeScale(0.0f);
    simulate(2.0);
    EXPECT_FLOAT_EQ(local().y, 0.0f);
    // Started while the move is still waiting. The scale tween runs on real time and leaves the
    // move as it is, so one kind does not replace the other.
    Tween::scaleFrom(*object, {.x = 0.0f, .ignoreTimeScale = true});
    simulate(1.1);
    EXPECT_FLOAT_EQ(scale().x, 2.0f);
    EXPECT_FLOAT_EQ(local().y, 0.0f);
    // With the clock running again, the move resumes where it stopped and needs its whole second.
    Time::setTimeScale(1.0f);
    simulate(1.1);
    EXPECT_FLOAT_EQ(local().y, 20.0f);
}

TEST_F(TweenTest, AnUnknownEasingIsReportedAndTheDefaultUsed) {
    Tween::moveFrom(*object, {.x = 0.0f, .easing = "wobble", .local = true});
    EXPECT_TRUE(
        log.contains("Tween on \"Child\": no easing named \"wobble\"; easeOutExpo is used."));
    // The tween still runs despite the bad name, with one track on the default curve.
    ASSERT_EQ(object->getComponent<TweenRunner>()->tracks().size(), 1u);
    EXPECT_EQ(object->getComponent<TweenRunner>()->tracks()[0].ease, Ease::OutExpo);
}

} // namespace
} // namespace mh::test
