#include "menus/FrontEndFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class SettingsTabsTest : public FrontEndFixture {
protected:
    static constexpr const char* kTabs[] = {"TabSOUND", "TabDISPLAY", "TabCONTROLS", "TabCAMERA"};
    static constexpr const char* kGroups[] = {"SoundTab", "DisplayTab", "ControlsTab", "CameraTab"};

    Color face(const char* tab) const { return component<Image>(tab)->color; }
    Color caption(const char* tab) const {
        return object(tab)->findChild("Text")->getComponent<Text>()->color;
    }
};

// The tab shown is marked on its button: in the colour of the panel it opens, as one piece with
// it, its caption lit; every other tab looks alike and different from it.
TEST_F(SettingsTabsTest, TheSelectedTabIsMarkedAndJoinsItsPanel) {
    open("Settings");
    frames(2);
    for (int selected : {0, 2, 3, 1}) {
        SCOPED_TRACE(kTabs[selected]);
        click(kTabs[selected]);
        const int other = (selected + 1) % 4;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shown(kGroups[i]), i == selected) << kGroups[i];
            if (i == selected) continue;
            EXPECT_EQ(face(kTabs[i]), face(kTabs[other])) << kTabs[i];
            EXPECT_NE(caption(kTabs[i]), caption(kTabs[selected])) << kTabs[i];
        }
        EXPECT_NE(face(kTabs[other]), face(kTabs[selected]));
        EXPECT_EQ(face(kTabs[selected]), component<Image>("Content")->color);
        // It stands on the panel's top edge.
        const UiRect tab = component<RectTransform>(kTabs[selected])->canvasRect();
        const UiRect content = component<RectTransform>("Content")->canvasRect();
        EXPECT_NEAR(tab.min.y, content.max.y, 0.5f);
    }
}

} // namespace
} // namespace mh::test
