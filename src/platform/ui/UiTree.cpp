#include "platform/ui/UiTree.h"

#include "platform/core/Engine.h"
#include "platform/core/ShownComponents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace mh {
namespace {

constexpr float kUnclipped = 1e9f;

void walk(GameObject& go, bool isRoot, const UiLayout& parent, UiRect clip,
          std::vector<UiElement>& out) {
    if (!go.activeSelf()) return;
    if (!isRoot && go.getComponentExact<Canvas>()) return; // a nested canvas has its own turn
    UiLayout layout = parent;
    if (auto* rt = go.getComponentExact<RectTransform>()) {
        layout = rt->layoutIn(parent);
        out.push_back({&go, layout, clip});
    }
    if (go.getComponentExact<RectMask>()) clip = clip.intersect(layout.rect);
    for (std::size_t i = 0; i < go.children().size(); ++i)
        walk(*go.children()[i], false, layout, clip, out);
}

bool catchesClicks(const GameObject& go) {
    if (auto* img = go.getComponentExact<Image>(); img && img->raycastTarget) return true;
    if (auto* txt = go.getComponentExact<Text>(); txt && txt->raycastTarget) return true;
    return false;
}

/// Lays the tree out into `out`, reusing its room: once the buffers have grown to the size of
/// the screen, a frame's walks allocate nothing.
void collect(std::vector<UiElement>& out) {
    out.clear();
    Engine* engine = Engine::tryCurrent();
    if (!engine) return;
    // Found again only when objects come, go, show or hide; sorted each call, as a canvas may
    // change its order any time.
    static ShownComponents<Canvas> shown;
    static std::vector<Canvas*> canvases;
    const std::vector<Canvas*>& found = shown.of(*engine);
    canvases.assign(found.begin(), found.end());
    // Insertion sort: stable like the scene order it keeps among equals, and, unlike
    // std::stable_sort, it needs no buffer.
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases[j]->sortingOrder < canvases[j - 1]->sortingOrder;
             --j)
            std::swap(canvases[j], canvases[j - 1]);
    const UiRect unclipped{{-kUnclipped, -kUnclipped}, {kUnclipped, kUnclipped}};
    for (Canvas* c : canvases)
        walk(c->gameObject(), true, RectTransform::rootLayout(), unclipped, out);
    // Slack for a panel that shows up later (a race's results), so it grows no buffer then.
    constexpr std::size_t kHeadroom = 64;
    if (out.capacity() < out.size() + kHeadroom) out.reserve(out.size() + 2 * kHeadroom);
}

} // namespace

const std::vector<UiElement>& UiTree::elements() {
    static std::vector<UiElement> drawn;
    collect(drawn);
    return drawn;
}

UiHit UiTree::raycast(glm::vec2 p) {
    // A buffer of its own, so a click handled while the draw list walks cannot pull the
    // elements out from under it.
    static std::vector<UiElement> all;
    collect(all);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const UiRect& r = it->layout.rect;
        // An element scaled to nothing (still to grow in) has no area to hit.
        if (!(r.size().x > 0.0f && r.size().y > 0.0f)) continue;
        if (!catchesClicks(*it->object) || !r.contains(p) || !it->clip.contains(p)) continue;
        UiHit hit{it->object, nullptr};
        for (GameObject* go = it->object; go && !hit.button; go = go->parent()) {
            hit.button = go->getComponentExact<Button>();
            if (go->getComponentExact<Canvas>()) break;
        }
        return hit;
    }
    return {};
}

} // namespace mh
