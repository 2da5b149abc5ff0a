#pragma once

#include "menus/TruckFigures.h"
#include "menus/vehicleSelection.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace mh {

/// The shop's card for the truck on show: its name, how it is had (owned, its price, or free with
/// the video) and a bar per figure, following the shop's arrows.
class TruckSpecSheet : public Behaviour {
    MH_COMPONENT(TruckSpecSheet)

    Ref<vehicleSelection> shop;
    Ref<Text> Name;
    Ref<Text> Price;
    /// Horizontal fills, one per figure in TruckFigures' order.
    std::array<Ref<Image>, TruckFigures::kCount> Bars;
    /// By truck index, as the shop holds them.
    std::vector<std::string> names;
    std::vector<TruckFigures> figures;

    void update() override;

private:
    int shownTruck_ = -1;
    bool shownAvailable_ = false;
};

} // namespace mh
