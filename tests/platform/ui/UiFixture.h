#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "support/EngineFixture.h"

#include <string>

namespace mh::test {

/// A canvas scene and a pointer fed the way the window feeds it.
class UiFixture : public EngineFixture {
protected:
    UiFixture() {
        Input::reset();
        UiInput::reset();
    }
    ~UiFixture() override {
        Input::reset();
        UiInput::reset();
    }

    static GameObject& canvas(Scene& s, const std::string& name, int order = 0) {
        GameObject& go = s.createObject(name);
        go.addComponent<Canvas>().sortingOrder = order;
        go.addComponent<RectTransform>();
        return go;
    }
    /// An element centred `at` from its parent's centre.
    static GameObject& element(GameObject& parent, const std::string& name, glm::vec2 at,
                               glm::vec2 size, bool image = true) {
        GameObject& go = parent.addChild(name);
        auto& rt = go.addComponent<RectTransform>();
        rt.sizeDelta = size;
        go.transform().setLocalPosition({at.x, at.y, 0.0f});
        if (image) go.addComponent<Image>();
        return go;
    }
    /// An element with a button counting its clicks.
    GameObject& button(GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
        GameObject& go = element(parent, name, at, size);
        go.addComponent<Button>().onClick.addListener([this, name] { clicks += name + ";"; });
        return go;
    }

    /// One frame with the pointer at `p` (canvas units), optionally pressing or releasing.
    void pointerFrame(glm::vec2 p, bool press = false, bool release = false) {
        Input::setMousePosition(p);
        if (press) Input::pressMouseButton(0);
        if (release) Input::releaseMouseButton(0);
        Input::beginFrame(kStep);
        engine->frame(kStep);
        Input::beginFrame(0.0f); // the press and release belong to that frame only
    }
    void clickAt(glm::vec2 p) { pointerFrame(p, true, true); }

    static constexpr glm::vec2 kCentre{960.0f, 540.0f};
    std::string clicks;
};

} // namespace mh::test
