#include "UiFixture.h"
#include "platform/input/PressLayer.h"
#include "platform/ui/ModalPanel.h"
#include "platform/ui/UiFocus.h"

#include <array>

namespace mh::test {
namespace {

/// A layer that answers Esc (or keeps quiet), writing its name down when it takes one.
class EscLayer final : public PressLayer {
    MH_COMPONENT(EscLayer)
    bool answers = true;
    bool isModal = false;
    std::string* heard = nullptr;
    GameObject* pressFace() override { return &gameObject(); }
    void takePresses() override {
        if (answers && Input::takeKeyDown("Escape")) *heard += gameObject().name() + ";";
    }
    bool modal() const override { return isModal; }
};

/// Beneath every layer: reads Esc in its own update, as the pause key does, and updates first.
class EscReader final : public Behaviour {
    MH_COMPONENT(EscReader)
    std::string* heard = nullptr;
    void update() override {
        if (Input::getKeyDown("Escape")) *heard += "world;";
    }
};

class PressRouterTest : public UiFixture {
protected:
    ~PressRouterTest() override { UiFocus::reset(); }
    void press(const char* key) {
        Input::pressKey(key);
        Input::beginFrame(kStep);
        engine->frame(kStep);
        Input::releaseKey(key);
        Input::beginFrame(kStep);
        engine->frame(kStep);
    }
    std::string focused() const {
        Button* b = UiFocus::focused();
        return b ? b->gameObject().name() : "";
    }
};

TEST_F(PressRouterTest, EscGoesToTheTopmostLayerThatTakesItAndToNoOtherReader) {
    // Drawn bottom to top: Base, its child BasePanel, then Top, whose canvas sorts higher though
    // it comes first in the scene. Each letter says what one layer does, in that order (Top,
    // BasePanel, Base): a answers, - keeps quiet, m is modal and quiet, h is hidden.
    struct Case {
        const char* layers;
        const char* heard;
    };
    for (Case c : {Case{"aaa", "Top;"}, Case{"-aa", "BasePanel;"}, Case{"--a", "Base;"},
                   Case{"---", "world;"}, Case{"haa", "BasePanel;"}, Case{"hha", "Base;"},
                   Case{"-ma", ""}, Case{"m-a", ""}, Case{"a-m", "Top;"}}) {
        SCOPED_TRACE(c.layers);
        std::string heard;
        loadScene(std::string("Stack") + c.layers, [&](Scene& s) {
            s.createObject("World").addComponent<EscReader>().heard = &heard;
            GameObject& top = canvas(s, "Top", 5);
            GameObject& base = canvas(s, "Base");
            GameObject& panel = element(base, "BasePanel", {0, 0}, {600, 400});
            const std::array<GameObject*, 3> objects{&top, &panel, &base};
            for (std::size_t i = 0; i < objects.size(); ++i) {
                auto& layer = objects[i]->addComponent<EscLayer>();
                layer.heard = &heard;
                layer.answers = c.layers[i] == 'a';
                layer.isModal = c.layers[i] == 'm';
                if (c.layers[i] == 'h') objects[i]->setActive(false);
            }
        });
        frames(1);
        press("Escape");
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(PressRouterTest, AModalPanelKeepsThePadsFocusAndItsWayBackAnswersBack) {
    loadScene("Menu", [&](Scene& s) {
        GameObject& c = canvas(s, "Canvas");
        button(c, "Play", {0, 0}, {300, 100});
        button(c, "Back", {-700, -400}, {200, 100});
        GameObject& prompt = element(c, "Prompt", {500, 200}, {500, 300});
        button(prompt, "Yes", {-120, 0}, {200, 100});
        GameObject& no = button(prompt, "No", {120, 0}, {200, 100});
        no.getComponent<Button>()->onClick.addListener([&prompt] { prompt.setActive(false); });
        prompt.addComponent<ModalPanel>().backButton = no.getComponent<Button>();
    });
    frames(1);
    press("Pad Down");
    EXPECT_EQ(focused(), "Yes") << "Play lies nearer the middle, but beneath the question";
    press("Pad Left");
    EXPECT_EQ(focused(), "Yes") << "nothing of the question lies that way";
    press("Pad A");
    EXPECT_EQ(clicks, "Yes;");
    for (const char* key : {"Pad B", "Escape", "Backspace"}) {
        SCOPED_TRACE(key);
        clicks.clear();
        engine->findIncludingHidden("Prompt")->setActive(true);
        press(key);
        EXPECT_EQ(clicks, "No;") << "the question's way back, not the screen's";
    }
    press("Pad Down");
    EXPECT_EQ(focused(), "Play") << "the question gone, the screen has the focus back";
    clicks.clear();
    press("Pad B");
    EXPECT_EQ(clicks, "Back;");
}

} // namespace
} // namespace mh::test
