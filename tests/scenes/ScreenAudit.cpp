#include "scenes/ScreenAudit.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/MinimapRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/terrain/Terrain.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/common.hpp>
#include <optional>
#include <unordered_map>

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

bool within(const UiRect& inner, const UiRect& outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

/// An image stretched over the whole of its parent: the parent's backdrop, part of it.
bool backdrop(const GameObject& go) {
    const auto* rt = go.getComponent<RectTransform>();
    const glm::vec3 p = go.transform().localPosition();
    return rt && rt->anchorMin == glm::vec2(0.0f) && rt->anchorMax == glm::vec2(1.0f) &&
           glm::all(glm::lessThan(glm::abs(rt->sizeDelta), glm::vec2(0.5f))) &&
           std::abs(p.x) < 0.5f && std::abs(p.y) < 0.5f;
}

/// Whether a player sees the element as a thing of its own (see the class comment).
bool standsAlone(const GameObject& go) {
    if (go.getComponent<Button>()) return true;
    if (const Text* t = go.getComponent<Text>(); t && !t->text.empty()) return true;
    if (const Image* img = go.getComponent<Image>(); img && img->color.a > 0.02f)
        return !backdrop(go);
    return false;
}

bool sceneHasCamera() {
    bool found = false;
    if (Engine* engine = Engine::tryCurrent())
        engine->forEachObject(
            [&](GameObject& go) {
                if (go.getComponent<Camera>()) found = true;
            },
            false);
    return found;
}

/// Where the minimap lies on the canvas, when the driving screen draws one.
std::optional<UiRect> minimap() {
    Engine* engine = Engine::tryCurrent();
    if (!engine || !Terrain::shown || !Terrain::shown->map || !engine->findWithTag("Vehicle"))
        return std::nullopt;
    const glm::vec2 reach(MinimapRenderer::kRadius + 5.0f); // its frame
    return UiRect{MinimapRenderer::kCentre - reach, MinimapRenderer::kCentre + reach};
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
    auto inWindow = [&](const UiRect& r) {
        return UiRect{fit.toWindow({r.min.x, r.max.y}), fit.toWindow({r.max.x, r.min.y})};
    };

    // The 3D view fills the window; a flat screen's backdrop must do the same.
    if (!sceneHasCamera()) {
        bool covered = false;
        for (const UiElement& e : elements)
            if (const Image* img = e.object->getComponent<Image>(); img && img->color.a >= 0.9f) {
                const UiRect w = inWindow(e.layout.rect.intersect(e.clip));
                covered =
                    covered || (w.min.x <= 1.0f && w.min.y <= 1.0f &&
                                w.max.x >= windowSize.x - 1.0f && w.max.y >= windowSize.y - 1.0f);
            }
        if (!covered) out.push_back("nothing covers the whole window: it shows bars");
    }

    struct Inked {
        std::size_t index;
        UiRect rect;
        const GameObject* object;
    };
    std::vector<Inked> texts;
    /// What a player sees as one thing, in drawing order.
    struct Seen {
        const GameObject* object;  // null for the minimap
        const GameObject* beneath; // the thing it stands on; null when on a layer of its own
        int layer;
        UiRect rect;          // what shows of it: a text's ink, else its rectangle
        UiRect box;           // its rectangle, which what stands on it must keep within
        bool inSight = false; // a button, or holds one; the minimap
    };
    std::vector<Seen> seen;
    if (auto map = minimap()) seen.push_back({nullptr, nullptr, INT_MIN, *map, *map, true});
    std::unordered_map<const GameObject*, std::size_t> seenOf;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const UiElement& e = elements[index];
        const UiRect visible = e.layout.rect.intersect(e.clip);
        if (!(visible.size().x > 0.0f && visible.size().y > 0.0f)) continue; // scrolled away

        // Inside the window, with the canvas fitted to it.
        const glm::vec2 topLeft = fit.toWindow({visible.min.x, visible.max.y});
        const glm::vec2 bottomRight = fit.toWindow({visible.max.x, visible.min.y});
        if (topLeft.x < -1.0f || topLeft.y < -1.0f || bottomRight.x > windowSize.x + 1.0f ||
            bottomRight.y > windowSize.y + 1.0f)
            out.push_back(path(e.object) + " leaves the window");

        if (const Text* t = e.object->getComponent<Text>(); t && !t->text.empty()) {
            const Font& font = t->typeface == Typeface::Display ? *display_ : *body_;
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
            if (widest > box.size().x + kSlack || height > box.size().y + kSlack)
                out.push_back(path(e.object) + " \"" + t->text + "\" does not fit its box");
            if (!layout.glyphs.empty())
                texts.push_back({index, ink(layout, font).intersect(e.clip), e.object});
        }

        if (standsAlone(*e.object)) {
            const Canvas* canvas = canvasOf(e.object);
            const GameObject* beneath = nullptr;
            for (const GameObject* p = e.object->parent(); p && !beneath; p = p->parent()) {
                if (p->getComponent<Canvas>()) break;
                if (seenOf.count(p)) beneath = p;
            }
            UiRect rect = visible;
            if (!texts.empty() && texts.back().index == index) rect = texts.back().rect;
            seenOf[e.object] = seen.size();
            seen.push_back({e.object, beneath, canvas ? canvas->sortingOrder : 0, rect, visible});
            if (e.object->getComponent<Button>())
                for (const GameObject* p = e.object; p; p = seen[seenOf.at(p)].beneath)
                    seen[seenOf.at(p)].inSight = true;
        }
    }

    int topLayer = INT_MIN;
    for (const Seen& s : seen)
        if (!s.beneath) topLayer = std::max(topLayer, s.layer);
    auto name = [](const Seen& s) {
        return s.object ? path(s.object) : std::string("the minimap");
    };
    for (const Seen& s : seen)
        if (s.beneath && !within(s.rect, seen[seenOf.at(s.beneath)].box))
            out.push_back(name(s) + " sticks out of " + path(s.beneath));
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const Seen &a = seen[i], &b = seen[j];
            if (a.beneath != b.beneath || !(a.inSight || b.inSight) || !overlap(a.rect, b.rect))
                continue;
            // The topmost layer lies over the others: a panel that stops play, a question.
            if (!a.beneath && b.layer > a.layer && b.layer == topLayer) continue;
            out.push_back(name(a) + " and " + name(b) + " overlap");
        }
    // Two texts drawn over each other, unless something nearly opaque lies between them.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (!overlap(texts[i].rect, texts[j].rect)) continue;
            const UiRect both = texts[i].rect.intersect(texts[j].rect);
            bool covered = false;
            for (std::size_t k = texts[i].index + 1; k < texts[j].index && !covered; ++k)
                if (const Image* img = elements[k].object->getComponent<Image>())
                    covered = img->color.a >= 0.9f && elements[k].layout.rect.contains(both.min) &&
                              elements[k].layout.rect.contains(both.max);
            if (!covered)
                out.push_back(path(texts[i].object) + " and " + path(texts[j].object) +
                              " are written over each other");
        }
    return out;
}

} // namespace mh::test
