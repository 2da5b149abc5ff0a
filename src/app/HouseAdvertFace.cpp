/*
 * Builds the advert on the overlay object it is given: canvas and backdrop first, then the card,
 * whose widgets are handed to the HouseAdvertCard that fills them. The message's texts and picture
 * start empty and get their content from write(). The close button ends the advert by destroying
 * the whole overlay.
 */
#include "app/HouseAdvertFace.h"

#include "app/HouseAdvertCard.h"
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
    // Anchors and pivot share one corner, so sizeDelta alone is the full size.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 0.0f};
    rt.sizeDelta = Canvas::kReferenceResolution;
    uib::fullPanel(overlay, "Backdrop", {0.02f, 0.03f, 0.05f, 0.9f});
    GameObject& card = uib::panel(overlay, "Card", {0, 0}, {1100, 660}, uib::tone::panel);
    auto& message = card.addComponent<HouseAdvertCard>();
    message.Kicker = uib::text(card, "Kicker", "", {0, 265}, {900, 60}, 38, uib::tone::muted)
                         .getComponent<Text>();
    message.Headline =
        uib::title(card, "Headline", "", {0, 175}, {1000, 120}, 92, uib::tone::accent)
            .getComponent<Text>();
    message.Picture = uib::image(card, "Picture", "", {0, 20}, {300, 190}).getComponent<Image>();
    message.Body = uib::text(card, "Body", "", {0, -165}, {980, 130}, 40, uib::tone::text)
                       .getComponent<Text>();
    // Must follow the four assignments above, since write() skips a widget that is not set.
    message.write();
    uib::text(card, "Hint", "Esc to close", {0, -285}, {1000, 50}, 32, uib::tone::muted);
    GameObject& close = uib::colorButton(card, "Close", "X", {500, 280}, {80, 80}, uib::tone::back);
    // The listener keeps a Ref and tests it, so a click that finds no overlay does nothing.
    close.getComponent<Button>()->onClick.addListener([target = Ref<GameObject>(overlay)] {
        if (GameObject* go = target.get()) Engine::current().destroy(*go);
    });
}

} // namespace mh
