#include "platform/render/UiDrawList.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

namespace mh {
namespace {

// How a button's image shows its state, multiplying its colour.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};
constexpr Color kHoveredTint{0.96f, 0.96f, 0.96f, 1.0f};
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr std::size_t kTextRoom = 128;
// Items made ready before the first frame, enough for a driving screen and the panels it
// shows later (a race's countdown, its results), so none is made mid-drive.
constexpr std::size_t kReadyItems = 256;
// Slack in the list for a panel that shows up later.
constexpr std::size_t kHeadroom = 64;

// Writes items over the last frame's, so their texts keep their buffers and the list its room.
// Items left over go to a spare list with their buffers, for a frame that draws more again.
class ReusedItems {
public:
    explicit ReusedItems(std::vector<UiDrawItem>& items) : items_(items) {}
    ~ReusedItems() {
        while (items_.size() > used_) {
            spare().push_back(std::move(items_.back()));
            items_.pop_back();
        }
    }
    ReusedItems(const ReusedItems&) = delete;
    ReusedItems& operator=(const ReusedItems&) = delete;

    UiDrawItem& push(const UiDrawItem& item) {
        if (used_ == items_.size()) {
            if (spare().empty()) {
                items_.emplace_back();
            } else {
                items_.push_back(std::move(spare().back()));
                spare().pop_back();
            }
        }
        UiDrawItem& slot = items_[used_++];
        slot = item; // copy-assigning keeps the slot's own buffers
        return slot;
    }

private:
    static std::vector<UiDrawItem>& spare() {
        // Each with room for a line of hint text.
        static std::vector<UiDrawItem> items = [] {
            std::vector<UiDrawItem> list;
            list.reserve(2 * kReadyItems);
            for (std::size_t i = 0; i < kReadyItems; ++i)
                list.emplace_back().text.reserve(kTextRoom);
            return list;
        }();
        return items;
    }
    std::vector<UiDrawItem>& items_;
    std::size_t used_ = 0;
};

Color buttonTint(const GameObject& go) {
    const Button* button = go.getComponentExact<Button>();
    if (!button || !button->enabled()) return Color{1.0f};
    if (!button->interactable) return kDisabledTint;
    if (button->pressed) return kPressedTint;
    if (button->hovered) return kHoveredTint;
    return Color{1.0f};
}

// Nine quads over the rectangle grown by the outset; corners shrink together when the
// rectangle is smaller than two of them.
void addSliced(const UiDrawItem& base, const Image::Slice& slice, glm::vec2 scale,
               ReusedItems& out) {
    const glm::vec2 s = glm::abs(scale);
    const UiRect outer{base.rect.min - slice.outset * s, base.rect.max + slice.outset * s};
    const glm::vec2 size = outer.size();
    if (!(size.x > 0.0f && size.y > 0.0f)) return;
    const glm::vec2 border = glm::min(glm::vec2(slice.border) * s, size * 0.5f);
    const float uv = std::clamp(slice.uv, 0.0f, 0.5f);
    const float xs[4] = {outer.min.x, outer.min.x + border.x, outer.max.x - border.x, outer.max.x};
    // Rows from the top, as sprite v runs down.
    const float ys[4] = {outer.max.y, outer.max.y - border.y, outer.min.y + border.y, outer.min.y};
    const float us[4] = {0.0f, uv, 1.0f - uv, 1.0f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const UiRect rect{{xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}};
            if (!(rect.size().x > 0.0f && rect.size().y > 0.0f)) continue;
            UiDrawItem& piece = out.push(base);
            piece.rect = rect;
            piece.uvMin = {us[col], us[row]};
            piece.uvMax = {us[col + 1], us[row + 1]};
        }
}

void addImage(const UiElement& e, const Image& image, ReusedItems& out) {
    Color color = image.color * buttonTint(*e.object);
    float fill = std::min(image.fillAmount, 1.0f);
    if (!(color.a > 0.0f) || !(fill > 0.0f)) return; // also drops a NaN fill
    UiDrawItem item;
    item.object = e.object;
    item.rect = e.layout.rect;
    item.clip = e.clip;
    item.color = color;
    item.sprite = image.sprite;
    if (image.slice && !image.sprite.empty()) {
        addSliced(item, *image.slice, e.layout.scale, out);
        return;
    }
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
    out.push(item);
}

void addText(const UiElement& e, const Text& text, ReusedItems& out) {
    // A scaled element (a button popping in) draws its text at the same scale.
    float size = static_cast<float>(text.fontSize) * std::abs(e.layout.scale.y);
    if (!(text.color.a > 0.0f) || !(size > 0.0f) || text.text.empty()) return;
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.object = e.object;
    item.rect = e.layout.rect;
    item.clip = e.clip;
    item.color = text.color;
    item.fontSize = size;
    item.alignment = text.alignment;
    item.typeface = text.typeface;
    out.push(item).text.assign(text.text); // into the slot's buffer, not a fresh copy
}

} // namespace

const std::vector<UiDrawItem>& buildUiDrawList() {
    // Room for all the ready items and as many again: a results panel over the driving screen
    // fits without the list moving.
    static std::vector<UiDrawItem> items = [] {
        std::vector<UiDrawItem> list;
        list.reserve(2 * kReadyItems);
        return list;
    }();
    {
        ReusedItems out(items);
        for (const UiElement& e : UiTree::elements()) {
            if (const Image* image = e.object->getComponentExact<Image>()) addImage(e, *image, out);
            if (const Text* text = e.object->getComponentExact<Text>()) addText(e, *text, out);
        }
    }
    if (items.capacity() < items.size() + kHeadroom) items.reserve(items.size() + 2 * kHeadroom);
    return items;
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
