#include "play/TouchPads.h"

#include "PlayFixture.h"
#include "platform/input/LastInputDevice.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// The driving controls as the HUD holds them: a controls object that the level shows and
/// hides, its pads drawn for a touch player only.
class TouchPadsTest : public PlayFixture {
protected:
    TouchPadsTest() {
        loadScene("S", [this](Scene& s) {
            GameObject& group = s.createObject("Mobilecontrols");
            auto& pads = group.addComponent<TouchPads>();
            for (const char* name : {"Left", "Accelerate"}) {
                GameObject& pad = group.addChild(name);
                pads.pads.emplace_back(pad);
                this->pads.push_back(&pad);
            }
            controls = &group;
        });
        frames(1);
    }
    ~TouchPadsTest() override { LastInputDevice::use(InputDevice::Keyboard); }

    bool drawn() const { return pads[0]->activeInHierarchy() && pads[1]->activeInHierarchy(); }
    bool hidden() const { return !pads[0]->activeSelf() && !pads[1]->activeSelf(); }

    GameObject* controls = nullptr;
    std::vector<GameObject*> pads;
};

TEST_F(TouchPadsTest, DrawnOnceTheScreenIsTouchedAndGoneAfterAWhileOfKeysOrGamepad) {
    EXPECT_TRUE(hidden()); // a desktop player who has not touched the screen
    EXPECT_TRUE(controls->activeSelf());

    LastInputDevice::use(InputDevice::Touch);
    frames(1);
    EXPECT_TRUE(drawn());
    simulate(30.0); // a touch player who lets go keeps them
    EXPECT_TRUE(drawn());

    for (InputDevice device : {InputDevice::Keyboard, InputDevice::Gamepad}) {
        LastInputDevice::use(device);
        simulate(4.5);
        EXPECT_TRUE(drawn()) << "a key between touches does not take them away";
        simulate(1.0);
        EXPECT_TRUE(hidden());
        LastInputDevice::use(InputDevice::Touch);
        frames(1);
        EXPECT_TRUE(drawn());
    }

    // The level's clock stopped (the back key's pause): the keyboard still counts.
    LastInputDevice::use(InputDevice::Keyboard);
    Time::setTimeScale(0.0f);
    simulate(6.0);
    EXPECT_TRUE(hidden());
    EXPECT_TRUE(controls->activeSelf());
}

TEST_F(TouchPadsTest, TheControlsObjectKeepsTheStateTheLevelGivesIt) {
    LastInputDevice::use(InputDevice::Touch);
    frames(1);
    controls->setActive(false); // paused by the button, or time up
    frames(1);
    EXPECT_FALSE(controls->activeInHierarchy());
    EXPECT_FALSE(pads[0]->activeInHierarchy());

    // Touched last when play resumes: drawn at once, before the first frame of play.
    controls->setActive(true);
    EXPECT_TRUE(drawn());
    controls->setActive(false);
    LastInputDevice::use(InputDevice::Keyboard);
    simulate(10.0); // hidden: it does not follow the device, nor count the time
    controls->setActive(true);
    EXPECT_TRUE(drawn());
    EXPECT_TRUE(controls->activeSelf());
    simulate(5.5);
    EXPECT_TRUE(hidden());
    EXPECT_TRUE(controls->activeSelf());
}

} // namespace
} // namespace mh::test
