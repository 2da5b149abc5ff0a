/*
 * Checks the moving scenery of the menu: the timed truck show, a truck driving to a target, and
 * props that turn. The show is tested in the real Menu scene at chosen moments, the others in
 * small scenes registered by the test itself. The two kinds of motion treat time differently:
 * driving follows scaled time and stops when the game is paused, whereas the rotators turn by a
 * fixed angle per frame.
 */
#include "FrontEndFixture.h"
#include "menus/MenuCarAnim.h"
#include "menus/MenuCarMove.h"
#include "menus/MenuFanRotate.h"
#include "menus/RotateYObject.h"
#include "menus/Rotateobject.h"
#include "menus/WheelRotate.h"
#include "platform/fx/Animator.h"

#include <glm/gtc/quaternion.hpp>

namespace mh::test {
namespace {

class MenuSceneryTest : public FrontEndFixture {
protected:
    MenuCarAnim& show() { return *component<MenuCarAnim>("MenuTruck"); }
    // Not the opposite of wheelsStill: with some wheels on and some off both return false, so a
    // half-switched truck fails in either phase.
    bool wheelsTurn() {
        for (auto* w : {&show().Wheel1, &show().Wheel2, &show().Wheel3, &show().Wheel4})
            if (!(*w)->getComponent<WheelRotate>()->enabled()) return false;
        return true;
    }
    bool wheelsStill() {
        for (auto* w : {&show().Wheel1, &show().Wheel2, &show().Wheel3, &show().Wheel4})
            if ((*w)->getComponent<WheelRotate>()->enabled()) return false;
        return true;
    }
};

// One cycle is 6.5 + 2.5 = 9 seconds: the show ends at 6.5, restarts at 9.0 and ends again at
// 15.5. The cases sit 0.05 s on either side of these changes.
TEST_F(MenuSceneryTest, TheMudShowRunsSixAndAHalfSecondsThenRestsTwoAndAHalf) {
    open("Menu");
    struct Case {
        double at;
        bool showing;
        int musicStarts;
    };
    double now = 0.0;
    for (Case c :
         {Case{0.05, true, 0}, Case{6.45, true, 0}, Case{6.55, false, 1}, Case{8.95, false, 1},
          Case{9.05, true, 1}, Case{15.45, true, 1}, Case{15.55, false, 2}}) {
        // simulate takes a duration while the cases give absolute times, hence the difference.
        simulate(c.at - now);
        now = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_EQ(show().Mudsound->isPlaying(), c.showing);
        EXPECT_EQ(show().mainBgSound->isPlaying(), !c.showing);
        EXPECT_EQ(show().mainBgSound->playCount(), c.musicStarts)
            << "the music starts from the top each time";
        EXPECT_EQ(show().CarBody->getComponent<Animator>()->enabled(), c.showing);
        EXPECT_TRUE(c.showing ? wheelsTurn() : wheelsStill());
        EXPECT_EQ(show().Particle1->isPlaying(), c.showing);
        EXPECT_EQ(show().Particle2->isPlaying(), c.showing);
    }
    // Switched off, the body and the wheels stay where they stood.
    const glm::quat wheel = show().Wheel1->transform().localRotation();
    // The second rest lasts from 15.5 to 18.0, so the extra second from 15.55 stays inside it.
    const float body = show().CarBody->getComponent<Animator>()->time();
    simulate(1.0); // resting until 16.55
    EXPECT_EQ(show().Wheel1->transform().localRotation(), wheel);
    EXPECT_EQ(show().CarBody->getComponent<Animator>()->time(), body);
}

// At 10 units per second the 25 units take 2.5 s: z is 10 after 1.0 s, still short of 25 after
// 2.45 s, and there by 2.55 s.
TEST_F(MenuSceneryTest, ATruckDrivesToItsTargetAndStaysOnIt) {
    registry.add("Drive", [](Scene& s) {
        GameObject& goal = s.createObject("Goal");
        goal.transform().setLocalPosition({0.0f, 0.0f, 25.0f});
        auto& move = s.createObject("Truck").addComponent<MenuCarMove>();
        move.target = &goal;
        move.speed = 10.0f;
    });
    open("Drive");
    auto position = [&] { return object("Truck")->transform().position(); };
    simulate(1.0);
    EXPECT_NEAR(position().z, 10.0f, 1e-3f);
    simulate(1.45);
    EXPECT_LT(position().z, 25.0f);
    simulate(0.1);
    // Compared exactly, since the last step must land on the target and not overshoot it.
    EXPECT_EQ(position(), glm::vec3(0.0f, 0.0f, 25.0f));
    Time::setTimeScale(0.0f);
    object("Goal")->transform().setLocalPosition({0.0f, 0.0f, 30.0f});
    simulate(1.0);
    EXPECT_EQ(position().z, 25.0f) << "scaled time";
    Time::setTimeScale(1.0f);
    // The remaining 5 units need 0.5 s, so one second is enough.
    simulate(1.0);
    EXPECT_EQ(position(), glm::vec3(0.0f, 0.0f, 30.0f)) << "follows a moving target";
}

TEST_F(MenuSceneryTest, RotatorsTurnByTheirAnglePerFrameAboutTheirOwnAxis) {
    registry.add("Props", [](Scene& s) {
        // The tilt makes a prop's own Y and Z axes differ from the world's, so turning about the
        // wrong one gives another result.
        auto tilt = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
        auto prop = [&](const char* name) -> GameObject& {
            GameObject& go = s.createObject(name);
            go.transform().setLocalRotation(tilt);
            return go;
        };
        prop("Wheel").addComponent<WheelRotate>().speed = 5.0f;
        prop("Fan").addComponent<MenuFanRotate>().speed = 5.0f;
        prop("Stand").addComponent<RotateYObject>().speed = 5.0f;
        prop("Windmill").addComponent<Rotateobject>().speed = 5.0f;
        // Keeps its default speed, which must not turn it.
        prop("Still").addComponent<Rotateobject>();
    });
    open("Props");
    Time::setTimeScale(0.0f); // the angle is per frame: a paused game still turns them
    // Ten frames at 5 degrees give the 50 degrees expected below.
    frames(10);
    const glm::quat tilt = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
    struct Case {
        const char* name;
        glm::vec3 axis;
        float degrees;
    };
    for (Case c : {Case{"Wheel", {1, 0, 0}, 50.0f}, Case{"Fan", {0, 1, 0}, 50.0f},
                   Case{"Stand", {0, 1, 0}, 50.0f}, Case{"Windmill", {0, 0, 1}, 50.0f},
                   Case{"Still", {0, 0, 1}, 0.0f}}) {
        SCOPED_TRACE(c.name);
        // Multiplying on the right applies the turn about the prop's own axis, after the tilt.
        glm::quat expected = tilt * glm::angleAxis(glm::radians(c.degrees), c.axis);
        glm::quat got = object(c.name)->transform().localRotation();
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(expected, got)), 1.0f, 1e-5f);
    }
}

} // namespace
} // namespace mh::test
