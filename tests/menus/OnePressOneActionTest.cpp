// One press, one action: whatever lies on top of what, a key, a pad button or a click is taken by
// the topmost layer that answers it, and nothing beneath acts on it as well.
#include "FrontEndFixture.h"
#include "app/HouseAdvertFace.h"
#include "menus/SettingsScreen.h"
#include "platform/core/Time.h"
#include "platform/input/InputBindings.h"
#include "platform/services/HouseAdService.h"
#include "platform/ui/UiFocus.h"
#include "play/TimeManager.h"
#include "rewards/RewardSettings.h"
#include "state/PrefKeys.h"

#include <functional>

namespace mh::test {
namespace {

// Builds a stack of layers, sends it one press and describes what is left as a short string, so
// one comparison shows both a layer that failed to answer and one that answered out of turn.
class OnePressOneActionTest : public FrontEndFixture {
protected:
    void SetUp() override {
        house.setOverlayDecorator(buildHouseAdvertFace);
        house.initialize();
        AdService::setCurrent(&house);
        RewardSettings::current().useDeviceClock = true;
        Prefs::setInt(prefkeys::isFirstTime, 2);
    }
    // These settings are shared by the whole run, so a changed binding or a time scale left at 0
    // would reach the next test.
    void TearDown() override {
        RewardSettings::current() = RewardSettings{};
        InputBindings::current() = InputBindings{};
        Time::setTimeScale(1.0f);
    }

    void press(const std::string& what) {
        // The longer prefix has to be tried first: "click under play" also starts with "click ",
        // and would otherwise look for a button called "under play". The offsets 12 and 6 are the
        // lengths of the two prefixes.
        if (what.starts_with("click under ")) return pointerAt(what.substr(12));
        if (what.starts_with("click ")) return click(what.substr(6));
        // The key goes down in one frame and up in the next, so a layer that acts on the release
        // is caught as well as one that acts on the press.
        Input::pressKey(what);
        Input::beginFrame(kStep);
        engine->frame(kStep);
        Input::releaseKey(what);
        Input::beginFrame(kStep);
        engine->frame(kStep);
    }
    /// A click at the middle of `name` (inside `within`, if named), whatever covers it.
    void pointerAt(const std::string& name, const std::string& within = "") {
        // Unlike click, this does not require the target to be on top, which is how a covered
        // button gets tested. The parent's name picks out one row where several rows may have a
        // child of the same name.
        GameObject* go = within.empty() ? object(name) : object(within)->findChild(name);
        ASSERT_TRUE(go) << name;
        Input::setMousePosition(go->getComponent<RectTransform>()->canvasRect().center());
        Input::pressMouseButton(0);
        Input::releaseMouseButton(0);
        Input::beginFrame(kStep);
        engine->frame(kStep);
        Input::beginFrame(0.0f);
    }
    void advert() {
        house.showInterstitial();
        frames(1);
    }
    void menu() {
        open("Menu");
        simulate(3.0); // grown in
    }
    void level() {
        Prefs::setInt(prefkeys::Selecttheme, 1);
        Prefs::setInt(prefkeys::CarrerModeCurrentLevel, 2);
        open("CarrerMode");
        simulate(1.0);
        click("Helpbtn");
        click("Close");
        simulate(0.5);
    }
    /// The scene, then what of the stack is up.
    std::string up() const {
        // Layers are listed in this fixed order, whatever lies on top. A bare menu gives "Menu:",
        // and a paused level under its menu gives "CarrerMode: pause (paused)".
        std::string s = scene() + ":";
        for (auto [name, shownAs] :
             {std::pair{HouseAdService::kOverlayName, "advert"}, std::pair{"Prompt", "prompt"},
              std::pair{"RewaedUi", "rewards"}, std::pair{"ResumeMenuParent", "pause"},
              std::pair{"levelfail", "time-up"}})
            if (shown(name)) s += std::string(" ") + shownAs;
        if (Time::timeScale() == 0.0f) s += " (paused)";
        return s;
    }

    HouseAdService house;
};

TEST_F(OnePressOneActionTest, EachStackedPairGivesThePressToTheTopOnly) {
    struct Pair {
        const char* stack;
        std::function<void()> build;
        const char* press;
        const char* after;
    };
    // The focus is put on PLAY first so that Return or Pad A, if it got past the advert, would
    // have a button to act on.
    auto advertOverMenu = [this] {
        menu();
        press("Pad Down"); // the pad's focus shows, on PLAY
        advert();
    };
    auto promptOverMenu = [this] {
        menu();
        click("Quitbtn");
    };
    auto rewardsOverMenu = [this] {
        menu();
        click("reward");
        simulate(1.0);
    };
    // Escape opens the pause menu here and is then one of the presses that must close it. The
    // expected "CarrerMode:" also demands that time runs again.
    auto pausedLevel = [this] {
        level();
        press("Escape");
    };
    auto timeUp = [this] {
        level();
        // Leaves almost nothing on the clock, so the time-up panel comes up within two frames
        // instead of after a whole level.
        TimeManager::guiTime = 0.01f;
        frames(2);
    };
    // The rows for the menu alone give the others their meaning: there Escape opens the quit
    // prompt, so a plain "Menu:" after closing a layer shows that the menu did not get the same
    // press. A click under the advert must leave the advert up, and the time-up rows must not gain
    // a pause menu.
    const Pair pairs[] = {
        {"advert over the menu", advertOverMenu, "Escape", "Menu:"},
        {"advert over the menu", advertOverMenu, "Pad B", "Menu:"},
        {"advert over the menu", advertOverMenu, "Return", "Menu:"},
        {"advert over the menu", advertOverMenu, "Pad A", "Menu:"},
        {"advert over the menu", advertOverMenu, "click Close", "Menu:"},
        {"advert over the menu", advertOverMenu, "click under play", "Menu: advert"},
        {"advert over the quit prompt",
         [&] {
             promptOverMenu();
             advert();
         },
         "Escape", "Menu: prompt"},
        {"quit prompt over the menu", promptOverMenu, "Escape", "Menu:"},
        {"quit prompt over the menu", promptOverMenu, "Pad B", "Menu:"},
        {"the menu alone", [&] { menu(); }, "Escape", "Menu: prompt"},
        {"the menu alone", [&] { menu(); }, "Pad B", "Menu: prompt"},
        {"rewards over the menu", rewardsOverMenu, "Escape", "Menu:"},
        {"rewards over the menu", rewardsOverMenu, "Pad B", "Menu:"},
        {"rewards over the menu", rewardsOverMenu, "click under Quitbtn", "Menu: rewards"},
        {"pause menu over driving", pausedLevel, "Escape", "CarrerMode:"},
        {"pause menu over driving", pausedLevel, "Pad Start", "CarrerMode:"},
        {"advert over the pause menu",
         [&] {
             level();
             click("Pause"); // pausing shows an advert
         },
         "Escape", "CarrerMode: pause (paused)"},
        {"time-up panel over driving", timeUp, "Escape", "CarrerMode: time-up"},
        {"time-up panel over driving", timeUp, "Pad Start", "CarrerMode: time-up"},
        {"time-up panel over driving", timeUp, "P", "CarrerMode: time-up"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.stack) + ", " + p.press);
        // Each row starts from an empty store, so the first-time mark from SetUp has to be written
        // again. The time scale is put back because a row may end paused, at 0.
        store.deleteAll();
        Prefs::setInt(prefkeys::isFirstTime, 2);
        Time::setTimeScale(1.0f);
        p.build();
        press(p.press);
        frames(2); // and nothing answers it late
        EXPECT_EQ(up(), p.after);
        // A row can end with its advert still up, as "click under play" does, and it must not
        // cover the next row's screen.
        if (GameObject* ad = object(HouseAdService::kOverlayName)) engine->destroy(*ad);
    }
}

TEST_F(OnePressOneActionTest, TheControlAwaitedOnTheSettingsScreenIsBoundAndDoesNothingElse) {
    struct Case {
        const char* rebind; // the throttle row's RebindKey or RebindPad
        const char* press;
        const char* key; // the throttle's key and pad button after it
        const char* pad;
    };
    // The chosen presses are ones that could otherwise go back, press the focused button or move
    // the focus. Escape is the exception that binds nothing: the key stays at "W" and the pad
    // button stays empty.
    for (Case c :
         {Case{"RebindKey", "Backspace", "Backspace", ""},
          Case{"RebindKey", "Return", "Return", ""}, Case{"RebindPad", "Pad B", "W", "Pad B"},
          Case{"RebindPad", "Pad A", "W", "Pad A"}, Case{"RebindPad", "Pad Down", "W", "Pad Down"},
          Case{"RebindKey", "Escape", "W", ""}}) {
        SCOPED_TRACE(std::string(c.rebind) + ", " + c.press);
        // Without this, a key bound by one row, such as Backspace, would still be there when the
        // next expects "W".
        InputBindings::current() = InputBindings{};
        UiFocus::reset();
        open("Settings");
        frames(2);
        component<SettingsScreen>("SettingsCanvas")->Tab(2);
        press("Pad Down"); // a pad player's focus shows
        // Taken before the rebind button is clicked, so the last check covers both that click and
        // the awaited press.
        const Button* focus = UiFocus::focused();
        pointerAt(c.rebind, "Control_throttle");
        press(c.press);
        frames(2);
        // Stops the test here, since the checks below read objects of the settings screen.
        ASSERT_EQ(scene(), "Settings") << "the way back was not taken";
        EXPECT_EQ(InputBindings::current().throttle.key, c.key);
        EXPECT_EQ(InputBindings::current().throttle.pad, c.pad);
        // The prompt must be back at its resting text, after Escape too, so the screen is no
        // longer waiting for a control.
        EXPECT_EQ(component<Text>("Prompt")->text, "Changes apply at once and are kept.");
        EXPECT_EQ(UiFocus::focused(), focus) << "the focus neither moved nor pressed";
    }
}

} // namespace
} // namespace mh::test
