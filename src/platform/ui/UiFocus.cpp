#include "platform/ui/UiFocus.h"

#include "platform/core/Engine.h"
#include "platform/core/ShownComponents.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/PressRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

#include <cmath>
#include <limits>

namespace mh {
namespace {

Ref<Button>& focus() {
    static Ref<Button> b;
    return b;
}

glm::vec2 centreOf(const Button& b) {
    return b.gameObject().getComponent<RectTransform>()->canvasRect().center();
}

// A button the pointer could click now (shown, interactable, laid out and not covered) that
// belongs to the layer the player is dealing with.
bool reachable(Button& b) {
    if (!b.clickable() || !b.gameObject().getComponent<RectTransform>()) return false;
    return PressRouter::inScope(b.gameObject()) && UiTree::raycast(centreOf(b)).button == &b;
}

constexpr const char* kDirections[] = {"Pad Up", "Pad Down", "Pad Left", "Pad Right"};

glm::vec2 pressedDirection() {
    if (Input::getKeyDown("Pad Up")) return {0, 1}; // canvas y points up
    if (Input::getKeyDown("Pad Down")) return {0, -1};
    if (Input::getKeyDown("Pad Left")) return {-1, 0};
    if (Input::getKeyDown("Pad Right")) return {1, 0};
    return {0, 0};
}

void moveFocus(Button* to) {
    if (Button* old = focus().get()) old->hovered = false;
    focus() = to;
    if (to) to->hovered = true;
}

} // namespace

std::vector<std::string>& UiFocus::backButtonNames() {
    static std::vector<std::string> names{"Back", "Home"};
    return names;
}

Button* UiFocus::focused() {
    return focus().get();
}

void UiFocus::reset() {
    focus().reset();
}

void UiFocus::process() {
    const InputBindings& bindings = InputBindings::current();
    // Looked at, not yet taken: a press the focus has no use for stays for whoever is beneath.
    const glm::vec2 dir = pressedDirection();
    const bool confirm = bindings.confirm.pressed();
    const bool back = bindings.back.pressed();
    if (dir == glm::vec2(0.0f) && !confirm && !back) {
        // Kept while a modal layer is over it: the player comes back to where they were.
        if (Button* b = focus().get(); b && !reachable(*b) && PressRouter::inScope(b->gameObject()))
            moveFocus(nullptr);
        return;
    }
    // The shown buttons, gathered again only when the tree changed, into a kept list: a key
    // press on a pad walks no scene and allocates nothing.
    static ShownComponents<Button> shown;
    static std::vector<Button*> buttons;
    const std::vector<Button*>& all = shown.of(Engine::current());
    buttons.assign(all.begin(), all.end());
    std::erase_if(buttons, [](Button* b) { return !reachable(*b); });

    if (back) {
        for (const std::string& name : backButtonNames())
            for (Button* b : buttons)
                if (b->gameObject().name() == name) {
                    bindings.back.take();
                    return void(b->click());
                }
        return;
    }
    Button* current = focus().get();
    if (current && !reachable(*current)) current = nullptr;
    if (confirm) {
        if (current && bindings.confirm.take()) current->click();
        return;
    }
    if (buttons.empty()) return;
    for (const char* key : kDirections)
        Input::takeKeyDown(key);
    if (!current) {
        // The first press shows the focus on the button nearest the middle of the screen.
        Button* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (Button* b : buttons)
            if (float d = glm::distance(centreOf(*b), glm::vec2(960, 540)); d < bestDistance) {
                bestDistance = d;
                best = b;
            }
        return moveFocus(best);
    }
    // The nearest button that way, sideways distance counting double.
    const glm::vec2 from = centreOf(*current);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (Button* b : buttons) {
        if (b == current) continue;
        const glm::vec2 d = centreOf(*b) - from;
        const float along = glm::dot(d, dir);
        if (along <= 1.0f) continue;
        const float score = along + 2.0f * std::abs(d.x * dir.y - d.y * dir.x);
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    if (best) moveFocus(best);
}

} // namespace mh
