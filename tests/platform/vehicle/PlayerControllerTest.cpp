/*
 * Checks how keys, gamepad axes and on-screen pedals turn into a truck's throttle, brake,
 * steering, handbrake and reset. The scene has one object with both the controller and the truck
 * on a flat floor, and a second object whose bare component can own holds on the controls. A test
 * sets the input state, lets play() run frames and reads `truck->input`. Input, bindings and holds
 * are global, so TearDown puts all three back.
 */
#include "platform/vehicle/PlayerController.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/PlayerControlGate.h"
#include "platform/vehicle/Truck.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// Stands in for a level behaviour that holds the controls back.
class Holder : public Behaviour {
    MH_COMPONENT(Holder)
};

class PlayerControllerTest : public EngineFixture {
protected:
    Truck* truck = nullptr;

    void SetUp() override {
        loadScene("Yard", [&](Scene& s) {
            GameObject& g = s.createObject("Ground");
            // The box is 1 high, so half of that below zero puts its top at y = 0.
            g.transform().setPosition({0, -0.5f, 0});
            g.addComponent<BoxCollider>().size = {200, 1, 200};
            GameObject& t = s.createObject("Truck");
            t.addComponent<PlayerController>();
            truck = &t.addComponent<Truck>();
            s.createObject("Holder").addComponent<Holder>();
        });
    }
    void TearDown() override {
        Input::reset();
        InputBindings::current() = {};
        PlayerControlGate::clear();
    }
    // Valid only while the Holder object is in the scene; one test destroys it.
    Holder& holder() { return *engine->find("Holder")->getComponent<Holder>(); }
    /// Frames as the game runs them: the input's frame first.
    void play(double seconds, float step = kStep) {
        // The steps are summed in floating point, so a sum less than 1e-9 short of `seconds`
        // counts as reached and adds no further frame.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            Input::beginFrame(step);
            engine->frame(step);
        }
    }
};

TEST_F(PlayerControllerTest, KeysSticksAndPadsBecomeTheTrucksControls) {
    struct Case {
        const char* what;
        std::vector<const char*> keys;
        std::vector<std::pair<const char*, float>> axes;
        float throttle, brake, steer;
        bool handbrake;
    };
    // The stick at -0.575 gives -0.5, which fits a dead zone of 0.15 with the rest stretched to
    // the full range: (0.575 - 0.15) / 0.85 = 0.5. The 0.1 case falls inside that zone.
    const Case cases[] = {
        {"W", {"W"}, {}, 1, 0, 0, false},
        {"arrow up", {"Up"}, {}, 1, 0, 0, false},
        {"S brakes", {"S"}, {}, 0, 1, 0, false},
        {"A and Left steer left", {"A", "Left"}, {}, 0, 0, -1, false},
        {"D and W", {"D", "W"}, {}, 1, 0, 1, false},
        {"left and right cancel", {"A", "D"}, {}, 0, 0, 0, false},
        {"Space handbrake", {"Space"}, {}, 0, 0, 0, true},
        {"pad X handbrake", {"Pad X"}, {}, 0, 0, 0, true},
        {"gas pedal on screen", {}, {{"Vertical", 1.0f}}, 1, 0, 0, false},
        {"brake pedal on screen", {}, {{"Vertical", -1.0f}}, 0, 1, 0, false},
        {"right trigger", {}, {{"Pad RightTrigger", 1.0f}}, 1, 0, 0, false},
        {"left trigger", {}, {{"Pad LeftTrigger", 1.0f}}, 0, 1, 0, false},
        {"stick inside the dead zone", {}, {{"Pad LeftX", 0.1f}}, 0, 0, 0, false},
        {"stick half way", {}, {{"Pad LeftX", -0.575f}}, 0, 0, -0.5f, false},
        {"stick and key add up, capped", {"D"}, {{"Pad LeftX", 1.0f}}, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* k : c.keys)
            Input::pressKey(k);
        for (auto [axis, v] : c.axes)
            Input::holdAxis(axis, v);
        play(0.5); // key steering swings to full lock in a third of a second
        EXPECT_NEAR(truck->input.throttle, c.throttle, 1e-3f);
        EXPECT_NEAR(truck->input.brake, c.brake, 1e-3f);
        EXPECT_NEAR(truck->input.steer, c.steer, 1e-3f);
        EXPECT_EQ(truck->input.handbrake, c.handbrake);
        // Lets go of every key and axis; the half second after it leaves the steering time to
        // swing back before the next case.
        Input::reset();
        play(0.5);
    }
}

TEST_F(PlayerControllerTest, RemappedKeysDriveAndTheOldOnesNoLonger) {
    // The new list replaces the throttle's keys as a whole. W stays held to the end, so the full
    // throttle below can only come from I.
    InputBindings::current().throttle = {"I", "", ""};
    Input::pressKey("W");
    play(0.3);
    EXPECT_EQ(truck->input.throttle, 0.0f);
    Input::pressKey("I");
    play(0.5);
    EXPECT_EQ(truck->input.throttle, 1.0f);
}

TEST_F(PlayerControllerTest, HeldBackTheTruckGetsNoControlsAndAHoldGoesWithItsOwner) {
    Input::pressKey("W");
    PlayerControlGate::hold(holder(), PlayerControlGate::Reason::Countdown);
    play(0.5);
    EXPECT_EQ(truck->input.throttle, 0.0f);
    EXPECT_FALSE(PlayerControlGate::openBehindHelp());

    // A hold is named by its owner and its reason, so the same pair lets it go. With only the Help
    // hold left the truck still gets no throttle, but openBehindHelp() turns true, which the
    // Countdown hold prevented.
    PlayerControlGate::release(holder(), PlayerControlGate::Reason::Countdown);
    PlayerControlGate::hold(holder(), PlayerControlGate::Reason::Help);
    play(0.2);
    EXPECT_EQ(truck->input.throttle, 0.0f);
    EXPECT_TRUE(PlayerControlGate::openBehindHelp()); // a test driver may go on

    // The level that held the controls is left: its hold must not outlive it.
    engine->destroy(*engine->find("Holder"));
    // The Help hold was not released by hand; destroying its owner has to be enough. W has been
    // down since the start and now reaches the truck.
    play(0.2);
    EXPECT_TRUE(PlayerControlGate::open());
    EXPECT_EQ(truck->input.throttle, 1.0f);
}

TEST_F(PlayerControllerTest, ResetAsksOnceEvenInAFrameWithoutAPhysicsStep) {
    Input::pressKey("R");
    play(0.001, 0.001f); // too short for a physics step: the press is kept for the next
    Input::releaseKey("R");
    bool seen = false;
    // Looks at the flag after each of three single frames: it has to show up in one of them and in
    // no second one.
    for (int i = 0; i < 3; ++i) {
        play(kStep);
        if (truck->input.reset) {
            EXPECT_FALSE(seen) << "one press, one reset";
            seen = true;
        }
    }
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace mh::test
