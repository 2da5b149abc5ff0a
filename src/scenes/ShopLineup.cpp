/*
 * Builds the shop's row of truck cards, sized by the number of trucks in the catalogue. Presses go
 * to a TruckLineup on the row, which holds the shop and the card images.
 */
#include "scenes/ShopLineup.h"

#include "menus/TruckLineup.h"
#include "platform/ui/Image.h"
#include "scenes/ShippedTrucks.h"
#include "scenes/UiBuilders.h"

#include <string>

namespace mh {

void shopLineup(GameObject& canvas, vehicleSelection& shop) {
    const int trucks = shippedTrucks().count();
    // Under the turntable, clear of the figure card on the right and the lock label below.
    constexpr float kPitch = 144.0f;
    GameObject& row =
        uib::box(canvas, "Lineup", {-260, -160}, {kPitch * static_cast<float>(trucks), 100});
    auto& lineup = row.addComponent<TruckLineup>();
    lineup.shop = &shop;
    lineup.shownCard = uib::tone::accent;
    lineup.otherCard = uib::tone::panel;
    for (int i = 0; i < trucks; ++i) {
        // Centres the row: five trucks stand at -288, -144, 0, 144 and 288.
        const float x = (static_cast<float>(i) - static_cast<float>(trucks - 1) * 0.5f) * kPitch;
        // Object names count from 1, but the handler argument and picture name count from 0.
        GameObject& card = uib::colorButton(row, "Truck" + std::to_string(i + 1), "", {x, 0},
                                            {136, 92}, uib::tone::panel, &lineup, "ShowTruck", i);
        lineup.Cards.emplace_back(card.getComponent<Image>());
        lineup.Pictures.emplace_back(
            uib::image(card, "Picture", "truck_" + std::to_string(i), {0, 0}, {128, 80})
                .getComponent<Image>());
    }
}

} // namespace mh
