/*
 * Reports layout faults of the interface now on show, one sentence each, for a given window size.
 * The constructor loads the two fonts; faults() then takes the elements from UiTree, checks each
 * visible one against the window and each text against its box, and gathers texts and buttons on
 * the way. Those two lists are compared pair by pair at the end. An empty result means nothing was
 * found, while fonts that failed to load give a single message instead.
 */
#include "scenes/ScreenAudit.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace mh::test {
namespace {

// Canvas units a text may spill over its box before a player would see it (antialiasing).
constexpr float kSlack = 2.0f;

// Builds the name from the object upwards, putting each parent in front, as in
// "Canvas/Panel/Button". The object must not be null.
std::string path(const GameObject* go) {
    std::string out = go->name();
    for (const GameObject* p = go->parent(); p; p = p->parent())
        out = p->name() + "/" + out;
    return out;
}

// Finds the nearest canvas, starting with the object itself; null when there is none above it.
const Canvas* canvasOf(const GameObject* go) {
    for (; go; go = go->parent())
        if (const Canvas* c = go->getComponent<Canvas>()) return c;
    return nullptr;
}

/// Where a text's glyphs lie, from their pens and the face's ascent and descent.
UiRect ink(const TextLayout& layout, const Font& font) {
    // Starts inside out so that the first glyph sets all four edges. A text of nothing but spaces
    // leaves it that way, and such a rectangle overlaps nothing.
    UiRect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const auto& g : layout.glyphs) {
        if (g.codepoint == U' ') continue;
        // Font metrics are per unit of font size, hence the scaling. The y axis points up, so the
        // descent gives the lower edge and the ascent the upper one.
        r.min = glm::min(r.min, g.pen + glm::vec2(0.0f, font.descent() * layout.fontSize));
        r.max = glm::max(r.max, g.pen + glm::vec2(font.advance(g.codepoint) * layout.fontSize,
                                                  font.ascent() * layout.fontSize));
    }
    return r;
}

// Both axes must share more than half a unit, so boxes that merely touch do not count: spans 0 to
// 10 and 9.6 to 20 share only 0.4.
bool overlap(const UiRect& a, const UiRect& b) {
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > 0.5f &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > 0.5f;
}

} // namespace

ScreenAudit::ScreenAudit() {
    const RendererConfig fonts;
    body_ = Font::load(fonts.font);
    display_ = Font::load(fonts.displayFont);
}

std::vector<std::string> ScreenAudit::faults(glm::vec2 windowSize) const {
    std::vector<std::string> out;
    if (!body_ || !display_) return {"the game's fonts cannot be read"};
    const CanvasFit fit = CanvasFit::fit(windowSize);
    const std::vector<UiElement> elements = UiTree::elements();

    // The highest sorting order of a canvas that holds a button. Only buttons on that order are
    // compared later, so a dialog lying over a menu's buttons is no fault: with orders 0 and 10,
    // only those on 10 count.
    int topLayer = INT32_MIN;
    for (const UiElement& e : elements)
        if (e.object->getComponent<Button>())
            if (const Canvas* c = canvasOf(e.object))
                topLayer = std::max(topLayer, c->sortingOrder);

    std::vector<const UiElement*> buttons;
    struct Inked {
        // The place in the element list, needed later to find what is drawn between two texts.
        std::size_t index;
        UiRect rect;
        const GameObject* object;
    };
    std::vector<Inked> texts;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const UiElement& e = elements[index];
        const UiRect visible = e.layout.rect.intersect(e.clip);
        // Written as a negated test so that a size that is not a number is skipped too.
        if (!(visible.size().x > 0.0f && visible.size().y > 0.0f)) continue; // scrolled away

        // Inside the window, with the canvas fitted to it.
        const glm::vec2 topLeft = fit.toWindow({visible.min.x, visible.max.y});
        // Canvas y points up and window y points down, so the top left corner comes from the
        // largest canvas y and the bottom right from the smallest.
        const glm::vec2 bottomRight = fit.toWindow({visible.max.x, visible.min.y});
        if (topLeft.x < -1.0f || topLeft.y < -1.0f || bottomRight.x > windowSize.x + 1.0f ||
            bottomRight.y > windowSize.y + 1.0f)
            out.push_back(path(e.object) + " leaves the window");

        if (const Text* t = e.object->getComponent<Text>(); t && !t->text.empty()) {
            const Font& font = t->typeface == Typeface::Display ? *display_ : *body_;
            // The absolute value keeps the size positive for an element mirrored by a negative
            // scale.
            const float size = static_cast<float>(t->fontSize) * std::abs(e.layout.scale.y);
            const UiRect& box = e.layout.rect;
            TextLayout layout = TextLayout::arrange(font, t->text, size, box, t->alignment);
            float widest = 0.0f;
            for (float w : layout.lineWidths)
                widest = std::max(widest, w);
            // The gap under the last line holds no ink.
            const float height = (static_cast<float>(layout.lineWidths.size()) * font.lineHeight() -
                                  font.lineGap()) *
                                 size;
            // The whole box counts here, not its clipped part, so a half-scrolled text is not
            // blamed. Two lines with a line height of 1.2 and a gap of 0.1 at size 20 are 46 units
            // high: a box of 45 passes within the slack, one of 43 does not.
            if (widest > box.size().x + kSlack || height > box.size().y + kSlack)
                out.push_back(path(e.object) + " \"" + t->text + "\" does not fit its box");
            if (!layout.glyphs.empty())
                texts.push_back({index, ink(layout, font).intersect(e.clip), e.object});
        }

        if (const Button* b = e.object->getComponent<Button>(); b && b->isActiveAndEnabled())
            if (const Canvas* c = canvasOf(e.object); c && c->sortingOrder == topLayer)
                buttons.push_back(&e);
    }
    // Two texts drawn over each other, unless something nearly opaque lies between them.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (!overlap(texts[i].rect, texts[j].rect)) continue;
            const UiRect both = texts[i].rect.intersect(texts[j].rect);
            bool covered = false;
            // Looks only at elements after the lower text and before the upper one. One image has
            // to hide the shared area by itself; as the rectangles are upright, holding its two
            // opposite corners is enough.
            for (std::size_t k = texts[i].index + 1; k < texts[j].index && !covered; ++k)
                if (const Image* img = elements[k].object->getComponent<Image>())
                    covered = img->color.a >= 0.9f && elements[k].layout.rect.contains(both.min) &&
                              elements[k].layout.rect.contains(both.max);
            if (!covered)
                out.push_back(path(texts[i].object) + " and " + path(texts[j].object) +
                              " are written over each other");
        }
    // Buttons are compared by their clipped rectangles, so parts scrolled out of view cannot
    // collide.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            if (overlap(buttons[i]->layout.rect.intersect(buttons[i]->clip),
                        buttons[j]->layout.rect.intersect(buttons[j]->clip)))
                out.push_back(path(buttons[i]->object) + " overlaps " + path(buttons[j]->object));
    return out;
}

} // namespace mh::test
