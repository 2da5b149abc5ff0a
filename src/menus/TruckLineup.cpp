/*
 * Keeps the shop's row of cards in step with vehicleSelection. The update compares busSelector and
 * each truck's availability with what it last painted and recolours only on a change; ShowTruck
 * goes the other way, setting busSelector and letting the shop redraw itself.
 */
#include "menus/TruckLineup.h"

#include "menus/TruckOwnership.h"
#include "platform/core/Log.h"

#include <string>

namespace mh {

void TruckLineup::start() {
    shownAvailable_.assign(Cards.size(), false);
    shownTruck_ = -1; // paint everything on the first update
}

void TruckLineup::update() {
    const vehicleSelection* s = shop.get();
    if (!s) return;
    bool changed = s->busSelector != shownTruck_;
    // Runs through all trucks even after a change is found, since each flag must be stored for the
    // painting below.
    for (std::size_t i = 0; i < shownAvailable_.size(); ++i) {
        const bool owned = TruckOwnership::available(static_cast<int>(i));
        changed = changed || owned != shownAvailable_[i];
        shownAvailable_[i] = owned;
    }
    if (!changed) return;
    shownTruck_ = s->busSelector;
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        if (Image* card = Cards[i].get())
            card->color = static_cast<int>(i) == shownTruck_ ? shownCard : otherCard;
        // A card may lack a picture: Pictures can be the shorter list.
        if (i < Pictures.size())
            if (Image* picture = Pictures[i].get())
                picture->color = shownAvailable_[i] ? colors::white : lockedTint;
    }
}

void TruckLineup::ShowTruck(int index) {
    vehicleSelection* s = shop.get();
    if (!s) return;
    if (index < 0 || static_cast<std::size_t>(index) >= s->Allbus.size()) {
        Log::error("The shop has no truck " + std::to_string(index) + " to show.");
        return;
    }
    s->busSelector = index;
    s->CheckAllLocks();
}

const HandlerTable& TruckLineup::handlers() const {
    static const HandlerTable table{{"ShowTruck", &TruckLineup::ShowTruck}};
    return table;
}

} // namespace mh
