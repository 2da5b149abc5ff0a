#pragma once

#include "menus/vehicleSelection.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <vector>

namespace mh {

/// The shop's row of truck pictures: every truck at a glance, the card of the one on show in
/// `shownCard`, the pictures of trucks the player may not drive yet dimmed to `lockedTint`.
/// Clicking a card
/// ("ShowTruck" with the truck's index) puts that truck on show, as the arrows would.
class TruckLineup : public Behaviour {
    MH_COMPONENT(TruckLineup)

    Ref<vehicleSelection> shop;
    /// By truck index, as the shop holds them: the card (a button) and the picture on it.
    std::vector<Ref<Image>> Cards;
    std::vector<Ref<Image>> Pictures;
    Color shownCard{1, 1, 1, 1};
    Color otherCard{0.5f, 0.5f, 0.5f, 1};
    Color lockedTint{0.4f, 0.4f, 0.4f, 1};

    void start() override;
    void update() override;
    void ShowTruck(int index);

    const HandlerTable& handlers() const override;

private:
    int shownTruck_ = -1;
    std::vector<bool> shownAvailable_;
};

} // namespace mh
