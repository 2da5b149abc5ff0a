/*
 * Puts a house advert over a scene and checks its draw order, its wording and its removal. The
 * fixture gives the service its decorator before initializing it, and the test then finds the
 * overlay in the engine by name and reads its content from the UI draw list.
 */
#include "app/HouseAdvertFace.h"
#include "platform/render/UiDrawList.h"
#include "platform/services/HouseAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace mh::test {
namespace {

class HouseAdvertTest : public EngineFixture {
protected:
    HouseAdvertTest() {
        ads.setOverlayDecorator(buildHouseAdvertFace);
        ads.initialize();
    }
    HouseAdService ads;
};

TEST_F(HouseAdvertTest, CoversEveryCanvasWithAMessageHintAndACloseButtonThatWorks) {
    loadScene("S", [](Scene& s) {
        GameObject& c = s.createObject("Screen");
        c.addComponent<Canvas>().sortingOrder = 50;
        auto& rt = c.addComponent<RectTransform>();
        rt.stretch();
        // Gives the canvas something to draw; without it the list would have no "Screen" item to
        // come first.
        c.addComponent<Image>();
    });
    ads.showInterstitial();
    GameObject* overlay = engine->find(HouseAdService::kOverlayName);
    ASSERT_NE(overlay, nullptr);

    auto items = buildUiDrawList();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().object->name(), "Screen"); // under the advert
    std::vector<std::string> texts;
    for (const auto& i : items)
        if (i.kind == UiDrawItem::Kind::Text) texts.push_back(i.text);
    // Away from play, with no coins: the first truck sold.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "NEXT TRUCK", "RIDGEBACK",
                         "2000 coins: 2000 more to go. Every checkpoint pays 100 coins, twice "
                         "that at the finish.",
                         "Esc to close", "X"}));

    // It survives the scene change it covers, then the close button takes it away.
    loadScene("Next", [](Scene&) {});
    // Looked up afresh, because the old pointer would dangle if the scene change had destroyed the
    // overlay.
    overlay = engine->find(HouseAdService::kOverlayName);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->findInTree("Close")->getComponent<Button>()->click());
    frames(1);
    // Hidden objects are searched too, so an advert merely switched off would fail here.
    EXPECT_EQ(engine->findIncludingHidden(HouseAdService::kOverlayName), nullptr);
}

} // namespace
} // namespace mh::test
