/*
 * Fills an object supplied by the caller with a window: canvas and rectangle first, then a dark
 * backdrop, then an orange card that carries the texts and the close button. A press on that
 * button destroys the whole overlay object, not just the card.
 */
#include "app/HouseAdvertFace.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiBuilders.h"

namespace mh {
namespace {

/// Over every screen's own canvases.
constexpr int kAdvertSortingOrder = 1000;

} // namespace

void buildHouseAdvertFace(GameObject& overlay) {
    overlay.addComponent<Canvas>().sortingOrder = kAdvertSortingOrder;
    auto& rt = overlay.addComponent<RectTransform>();
    // Both anchors sit on one point, so sizeDelta is the rectangle's full size and not a margin
    // added to the parent's.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 0.0f};
    rt.sizeDelta = Canvas::kReferenceResolution;
    uib::fullPanel(overlay, "Backdrop", {0.02f, 0.03f, 0.05f, 0.9f});
    GameObject& card = uib::panel(overlay, "Card", {0, 0}, {1100, 620}, {0.86f, 0.42f, 0.1f, 1.0f});
    uib::text(card, "Title", "Mudhaul", {0, 130}, {1000, 200}, 150);
    uib::text(card, "Tagline", "Off-road trucks against the clock", {0, -10}, {1000, 80}, 50);
    uib::text(card, "Hint", "Esc to close", {0, -210}, {1000, 60}, 36, {1.0f, 1.0f, 1.0f, 0.75f});
    GameObject& close = uib::button(card, "Close", "X", {500, 260}, {80, 80});
    // The listener keeps a Ref and resolves it at the press, so an overlay that is already gone
    // gives null and nothing is destroyed twice.
    close.getComponent<Button>()->onClick.addListener([target = Ref<GameObject>(overlay)] {
        if (GameObject* go = target.get()) Engine::current().destroy(*go);
    });
}

} // namespace mh
