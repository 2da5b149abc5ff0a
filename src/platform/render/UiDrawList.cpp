#include "platform/render/UiDrawList.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace mh {
namespace {

// How a button's image shows its state, multiplying its colour.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
constexpr Color kHoveredTint{0.96f, 0.96f, 0.96f, 1.0f};
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

Color buttonTint(const GameObject& go) {
    const Button* button = go.getComponent<Button>();
    if (!button || !button->enabled()) return Color{1.0f};
    if (!button->interactable) return kDisabledTint;
    if (button->pressed) return kPressedTint;
    if (button->hovered) return kHoveredTint;
    return Color{1.0f};
}

void addImage(const UiElement& e, const Image& image, std::vector<UiDrawItem>& out) {
    Color color = image.color * buttonTint(*e.object);
    float fill = std::min(image.fillAmount, 1.0f);
    if (!(color.a > 0.0f) || !(fill > 0.0f)) return; // also drops a NaN fill
    UiDrawItem item;
    item.object = e.object;
    item.rect = e.layout.rect;
    item.clip = e.clip;
    item.color = color;
    item.sprite = image.sprite;
    const glm::vec2 size = item.rect.size();
    switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
        item.rect.max.x = item.rect.min.x + size.x * fill;
        item.uvMax = {fill, 1.0f};
        break;
    case Image::FillMethod::Vertical:
        item.rect.max.y = item.rect.min.y + size.y * fill;
        item.uvMin = {0.0f, 1.0f - fill};
        break;
    case Image::FillMethod::Radial360:
        if (fill < 1.0f) {
            item.kind = UiDrawItem::Kind::Fan;
            item.fan = radialFan(item.rect, fill);
        }
        break;
    }
    out.push_back(std::move(item));
}

void addText(const UiElement& e, const Text& text, std::vector<UiDrawItem>& out) {
    // A scaled element (a button popping in) draws its text at the same scale.
    float size = static_cast<float>(text.fontSize) * std::abs(e.layout.scale.y);
    if (!(text.color.a > 0.0f) || !(size > 0.0f) || text.text.empty()) return;
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.object = e.object;
    item.rect = e.layout.rect;
    item.clip = e.clip;
    item.color = text.color;
    item.text = text.text;
    item.fontSize = size;
    item.alignment = text.alignment;
    out.push_back(std::move(item));
}

} // namespace

std::vector<UiDrawItem> buildUiDrawList() {
    std::vector<UiDrawItem> out;
    for (const UiElement& e : UiTree::elements()) {
        if (const Image* image = e.object->getComponent<Image>()) addImage(e, *image, out);
        if (const Text* text = e.object->getComponent<Text>()) addText(e, *text, out);
    }
    return out;
}

std::vector<UiDrawItem> buildLabelDrawList(const std::vector<Gui::Label>& labels,
                                           float windowHeight) {
    std::vector<UiDrawItem> out;
    for (const auto& label : labels) {
        if (label.text.empty() || !(label.color.a > 0.0f)) continue;
        UiDrawItem item;
        item.kind = UiDrawItem::Kind::Text;
        // The label's rect has its top at min.y, counted down from the top of the window.
        item.rect.min = {label.rect.min.x, windowHeight - label.rect.max.y};
        item.rect.max = {label.rect.max.x, windowHeight - label.rect.min.y};
        item.color = label.color;
        item.text = label.text;
        item.fontSize =
            static_cast<float>(label.fontSize > 0 ? label.fontSize : kDefaultLabelFontSize);
        item.alignment = TextAlignment::UpperLeft;
        out.push_back(std::move(item));
    }
    return out;
}

std::vector<glm::vec2> radialFan(const UiRect& rect, float fill) {
    const glm::vec2 c = rect.center();
    const glm::vec2 half = rect.size() * 0.5f;
    const float end = std::clamp(fill, 0.0f, 1.0f) * glm::two_pi<float>();
    // Angles clockwise from twelve o'clock.
    auto angleOf = [&](glm::vec2 p) {
        float a = std::atan2(p.x - c.x, p.y - c.y);
        return a < 0.0f ? a + glm::two_pi<float>() : a;
    };
    std::vector<glm::vec2> fan{c, {c.x, rect.max.y}};
    const glm::vec2 corners[] = {
        rect.max, {rect.max.x, rect.min.y}, rect.min, {rect.min.x, rect.max.y}};
    for (glm::vec2 corner : corners)
        if (angleOf(corner) < end) fan.push_back(corner);
    // Where the edge of the pie meets the outline.
    glm::vec2 dir{std::sin(end), std::cos(end)};
    float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
    float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
    fan.push_back(c + dir * std::min(tx, ty));
    return fan;
}

} // namespace mh
