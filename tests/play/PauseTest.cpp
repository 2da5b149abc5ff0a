/*
 * Checks the pause menu and the health bar through their visible effects: time scale, active UI
 * parts, adverts shown and the scene that is running. Both the on-screen buttons and the Escape
 * key lead to a pause, but they treat the touch controls and adverts differently, so each route
 * has its own test. A test advert service stands in as the current one and counts what is shown.
 */
#include "PlayFixture.h"
#include "platform/services/AdService.h"
#include "platform/services/TestAdService.h"
#include "platform/ui/Image.h"
#include "play/pausemenu.h"
#include "play/playerHealthbar.h"
#include "state/GameConfigs.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class PauseTest : public PlayFixture {
protected:
    pausemenu* menu = nullptr;
    TestAdService ads;
    int loads = 0;

    PauseTest() {
        ads.setLoaded(true);
        AdService::setCurrent(&ads);
    }
    // The service holds a pointer to a member of this fixture, so it is cleared before that member
    // is destroyed.
    ~PauseTest() override { AdService::setCurrent(nullptr); }

    // Registers the scene and loads it. The builder runs again when Retry reloads the scene, so it
    // counts its runs and points menu at the new component; a pointer kept from before would be
    // stale. Without the GameConfigs object, pausing shows no advert.
    void level(bool withAds = true) {
        registry.add("CarrerMode", [this, withAds](Scene& s) {
            ++loads;
            if (withAds) s.createObject("GameConfigs").addComponent<GameConfigs>();
            GameObject& ui = s.createObject("UI");
            menu = &s.createObject("pausemenu").addComponent<pausemenu>();
            menu->ResumeMenuParent = ui.addChild("ResumeMenuParent");
            menu->Pausemenu = ui.addChild("Pausemenu");
            menu->Mobilecontrols = ui.addChild("Mobilecontrols");
        });
        engine->loadSceneNow("CarrerMode");
        frames(1);
    }
    // Puts the time scale and the visible parts into one string, so a single comparison also
    // catches a part that should be hidden. Any time scale other than exactly zero reads as
    // "playing".
    std::string state() const {
        std::string out = Time::timeScale() == 0.0f ? "paused" : "playing";
        for (const char* name : {"ResumeMenuParent", "Pausemenu", "Mobilecontrols"})
            if (engine->findIncludingHidden(name)->activeSelf()) out += std::string(" ") + name;
        return out;
    }
    // Makes a full press and release, with a frame after each change. The release matters because
    // a test calls this twice, and the second call must count as a new press.
    void backKey() {
        Input::pressKey("Escape");
        Input::beginFrame(kStep);
        frames(1);
        Input::releaseKey("Escape");
        Input::beginFrame(kStep);
        frames(1);
    }
};

TEST_F(PauseTest, TheButtonsPauseAndResume) {
    level();
    EXPECT_EQ(state(), "playing Pausemenu Mobilecontrols");
    menu->OnButtonClick("Pause");
    EXPECT_EQ(state(), "paused ResumeMenuParent");
    EXPECT_EQ(ads.shownCount(), 1);
    menu->OnButtonClick("Resume");
    EXPECT_EQ(state(), "playing Pausemenu Mobilecontrols");
    // A name the menu does not know changes nothing and does not raise an error.
    menu->OnButtonClick("Nothing");
    EXPECT_EQ(state(), "playing Pausemenu Mobilecontrols");
    EXPECT_EQ(ads.shownCount(), 1);
}

TEST_F(PauseTest, TheBackKeyTogglesWithoutAnAdvert) {
    level();
    backKey();
    EXPECT_EQ(state(), "paused ResumeMenuParent Mobilecontrols");
    backKey();
    EXPECT_EQ(state(), "playing Pausemenu Mobilecontrols");
    EXPECT_EQ(ads.shownCount(), 0);

    // Paused by the button and resumed by the key, the controls stay hidden.
    menu->OnButtonClick("Pause");
    backKey();
    EXPECT_EQ(state(), "playing Pausemenu");
}

TEST_F(PauseTest, RetryAndHomeLeaveUnpaused) {
    level();
    menu->OnButtonClick("Pause");
    // Calls the handler by its name with a text argument instead of directly, so the name lookup
    // is tested too.
    menu->handlers().call(*menu, "OnButtonClick", std::string("Retry"));
    EXPECT_TRUE(log.contains("play btn Clicked"));
    // The time scale is global and outlives the scene, so it must be back at 1 before the reload,
    // or the new level would start frozen.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    frames(1);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(sceneName(), "CarrerMode");

    menu->OnButtonClick("Home");
    frames(1);
    EXPECT_EQ(sceneName(), "Menu");
    // Pause, Retry and Home each add one advert.
    EXPECT_EQ(ads.shownCount(), 3);
}

TEST_F(PauseTest, WithoutTheStartUpObjectThereIsNoAdvertAndNoHarm) {
    level(false);
    menu->OnButtonClick("Pause");
    EXPECT_EQ(state(), "paused ResumeMenuParent");
    EXPECT_EQ(ads.shownCount(), 0);
}

TEST_F(PauseTest, TheHealthBarIsFullUntilHealthRunsOut) {
    Image* bar = nullptr;
    loadScene("CarrerMode", [&](Scene& s) {
        auto& health = s.createObject("playerHealthbar").addComponent<playerHealthbar>();
        bar = &s.createObject("HealthBar").addComponent<Image>();
        bar->fillAmount = 0.2f;
        health.HealthBar = bar;
    });
    // Health is static, so it keeps its value between scenes. The first frame must put it back to
    // 100, or a new level would begin nearly lost.
    playerHealthbar::Health = 3; // left by an earlier scene
    frames(1);
    EXPECT_EQ(playerHealthbar::Health, 100.0f);
    // Five seconds without damage must not drain it, and the bar goes from the 0.2 set above to
    // full.
    simulate(5.0);
    EXPECT_EQ(bar->fillAmount, 1.0f);
    EXPECT_EQ(sceneName(), "CarrerMode");
    // Reaching exactly zero is enough to end the level, and one frame later the "Fail" scene is
    // running.
    playerHealthbar::Health = 0;
    frames(1);
    EXPECT_EQ(sceneName(), "Fail");
}

} // namespace
} // namespace mh::test
