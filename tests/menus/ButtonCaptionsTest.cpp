/*
 * Opens a table of screens one after another and asserts that no visible button on them has a
 * lower-case letter in its caption. Each row loads a scene, lets three seconds pass, and may then
 * click its way to a further state, such as the quit question or the pause menu. The walk over the
 * live objects returns the offending captions, so a failure names them.
 */
#include "FrontEndFixture.h"
#include "platform/ui/Text.h"
#include "rewards/RewardSettings.h"
#include "state/PrefKeys.h"

#include <cctype>
#include <functional>

namespace mh::test {
namespace {

class ButtonCaptionsTest : public FrontEndFixture {
protected:
    /// The captions of the shown buttons that are not all capitals, with the button's name.
    std::vector<std::string> mixedCase() const {
        std::vector<std::string> out;
        engine->forEachObject(
            [&](GameObject& go) {
                if (!go.getComponent<Button>()) return;
                const GameObject* label = go.findChild("Text");
                const Text* text = label ? label->getComponent<Text>() : nullptr;
                if (!text || !label->activeInHierarchy()) return;
                // One lower-case letter is enough, and the return leaves only this object's visit,
                // so a button is listed once. Digits and punctuation pass.
                for (char c : text->text)
                    if (std::islower(static_cast<unsigned char>(c))) {
                        out.push_back(go.name() + " \"" + text->text + "\"");
                        return;
                    }
            },
            false);
        return out;
    }
};

TEST_F(ButtonCaptionsTest, EveryButtonOnTheseScreensIsSetInCapitals) {
    RewardSettings::current().useDeviceClock = true;
    struct Screen {
        const char* name;
        const char* scene;
        std::function<void()> then;
    };
    // The paused level must stay last, because the checks after the loop look for its buttons.
    const Screen screens[] = {
        {"menu", "Menu", nullptr},
        {"quit question", "Menu", [this] { click("Quitbtn"); }},
        {"rewards", "Menu", [this] { click("reward"); }},
        {"shop", "TruckSelection", nullptr},
        {"paused level", "CarrerMode",
         [this] {
             click("Helpbtn");
             click("Close");
             click("Pause");
         }},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        Prefs::setInt(prefkeys::CarrerModeCurrentLevel, 2);
        open(s.scene);
        simulate(3.0);
        if (s.then) s.then();
        frames(1);
        EXPECT_EQ(mixedCase(), std::vector<std::string>{});
    }
    // The pause buttons keep the names they pass.
    for (const char* name : {"Resume", "Retry", "Home"})
        EXPECT_TRUE(shown(name)) << name;
    RewardSettings::current() = RewardSettings{};
}

} // namespace
} // namespace mh::test
