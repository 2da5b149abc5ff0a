/*
 * Fills the figure card for the truck at the shop's busSelector, rewriting it only when that truck
 * or its availability changes.
 */
#include "menus/TruckSpecSheet.h"

#include "menus/TruckOwnership.h"
#include "platform/core/Log.h"

namespace mh {

void TruckSpecSheet::update() {
    const vehicleSelection* s = shop.get();
    if (!s) return;
    const int i = s->busSelector;
    const bool available = TruckOwnership::available(i);
    if (i == shownTruck_ && available == shownAvailable_) return;
    // Remembered before the range check, so a truck without figures logs one error and not one
    // every frame.
    shownTruck_ = i;
    shownAvailable_ = available;
    const auto index = static_cast<std::size_t>(i);
    if (i < 0 || index >= names.size() || index >= figures.size() || index >= s->carsPrice.size()) {
        Log::error("The shop shows truck " + std::to_string(i) +
                   ", which its figure card has no figures for.");
        return;
    }
    if (Name) Name->text = names[index];
    // Availability is tested first, so the video truck reads OWNED once its video button has been
    // pressed.
    if (Price)
        Price->text = available ? "OWNED"
                      : !TruckOwnership::soldForCoins(i)
                          ? "FREE WITH A VIDEO"
                          : "PRICE " + std::to_string(s->carsPrice[index]);
    for (std::size_t f = 0; f < Bars.size(); ++f)
        if (Bars[f]) Bars[f]->fillAmount = figures[index].bars[f];
}

} // namespace mh
