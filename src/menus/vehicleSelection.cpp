/*
 * Runs the truck shop around busSelector, the index of the truck on show. The arrows move it,
 * TruckLineup sets it directly, and CheckAllLocks then brings the models, the price and the
 * buttons into line with it. Balance and ownership live in Prefs, so buying or pressing the video
 * button writes there first and redraws afterwards. Play stores the chosen index and the level
 * name and loads the "Loading" scene.
 */
#include "menus/vehicleSelection.h"

#include "menus/TruckOwnership.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/SceneField.h"
#include "state/Loading.h"
#include "state/PrefKeys.h"

#include <string>

namespace mh {
namespace {

// Maps a zero-based index to its one-based key, so truck 2 is stored under the suffix "3"; this
// must match the keys TruckOwnership reads.
PrefKey ownershipKey(int truckIndex) {
    return prefkeys::BusStatus.withSuffix(std::to_string(truckIndex + 1));
}

} // namespace

void vehicleSelection::awake() {
    // Makes the first truck owned before start calls CheckAllLocks, which would otherwise offer it
    // for coins.
    Prefs::setInt(prefkeys::BusStatus.withSuffix("1"), 1);
}

void vehicleSelection::start() {
    Prefs::setInt(prefkeys::CurrentVehicle, 1);
    Loadcoins();
    busSelector = 0;
    CheckAllLocks();
}

void vehicleSelection::show(const Ref<GameObject>& object, const char* field, bool shown) {
    if (GameObject* go = sceneField(object, *this, field)) go->setActive(shown);
}

// Returns a pointer so that a price of 0 stays distinct from no price at all. It points into
// carsPrice; nullptr comes with a logged error.
const int* vehicleSelection::shownPrice() const {
    if (busSelector >= 0 && static_cast<std::size_t>(busSelector) < carsPrice.size())
        return &carsPrice[busSelector];
    Log::error("vehicleSelection: the scene lists no price for truck " +
               std::to_string(busSelector) + ".");
    return nullptr;
}

void vehicleSelection::Loadcoins() {
    if (Text* t = sceneField(TotalCash, *this, "TotalCash"))
        t->text = std::to_string(Prefs::getInt(prefkeys::TotalMycoins));
}

// Activates the truck at busSelector first and wraps the index afterwards. With five trucks, an
// index of 5 matches none, so all are hidden and the index becomes 0; a further call is needed to
// show truck 0.
void vehicleSelection::BusSelection() {
    for (std::size_t j = 0; j < Allbus.size(); ++j)
        if (GameObject* bus = Allbus[j].get())
            bus->setActive(static_cast<int>(j) == busSelector);
        else
            Log::error("vehicleSelection: the scene sets no Allbus[" + std::to_string(j) + "].");
    if (busSelector == 5)
        busSelector = 0;
    else if (busSelector == -1)
        busSelector = 4;
}

void vehicleSelection::CheckAllLocks() {
    BusSelection();
    Log::info("CUrrentBus" + std::to_string(busSelector));
    const int* price = shownPrice();
    // Without a price the buttons keep the state they had for the truck shown before.
    if (!price) return;
    if (Text* t = sceneField(priceText, *this, "priceText")) t->text = std::to_string(*price);
    if (TruckOwnership::owned(busSelector)) {
        show(SelBtn, "SelBtn", true);
        show(Locktexttbtn, "Locktexttbtn", false);
        show(CostBtn, "CostBtn", false);
        show(videobtn, "videobtn", false);
        return;
    }
    Log::info("lock");
    // The second truck comes with the video button, never for coins.
    const bool video = !TruckOwnership::soldForCoins(busSelector);
    // For a truck not owned, one sold for coins shows CostBtn and Locktexttbtn; the video truck
    // shows videobtn until it is pressed and SelBtn afterwards.
    const bool watched = video && TruckOwnership::available(busSelector);
    show(SelBtn, "SelBtn", watched);
    show(CostBtn, "CostBtn", !video);
    show(Locktexttbtn, "Locktexttbtn", !video);
    show(videobtn, "videobtn", video && !watched);
}

void vehicleSelection::NextClick() {
    ++busSelector;
    // Runs here and again inside CheckAllLocks, and the last truck needs both: from 4, the first
    // pass hides all and wraps 5 to 0, the second shows truck 0.
    BusSelection();
    CheckAllLocks();
    if (busSelector >= 5) busSelector = 0;
}

void vehicleSelection::PrevClick() {
    --busSelector;
    BusSelection();
    CheckAllLocks();
    if (busSelector < 0) busSelector = 4;
}

void vehicleSelection::BuyBtnFun() {
    const int* price = shownPrice();
    if (!price) return;
    const int p = *price;
    // Subtracting a negative price would add coins: 100 less -50 is 150.
    if (p < 0) {
        Log::error("vehicleSelection: truck " + std::to_string(busSelector) +
                   " has a negative price; it is not sold.");
        return;
    }
    const int balance = Prefs::getInt(prefkeys::TotalMycoins);
    // A price equal to the balance is accepted and leaves 0.
    if (p > balance) {
        Log::info("BUS IS LOCKED");
        show(Nocoins, "Nocoins", true);
        invoke("calltoCoinsoff", 1.0f);
        return;
    }
    remainingCost = balance - p;
    // Both values are stored before the calls below, which read the balance and the ownership back
    // from Prefs.
    Prefs::setInt(prefkeys::TotalMycoins, remainingCost);
    Prefs::setInt(ownershipKey(busSelector), 1);
    Loadcoins();
    CheckAllLocks();
    show(Nocoins, "Nocoins", false);
}

void vehicleSelection::calltoCoinsoff() {
    show(Nocoins, "Nocoins", false);
}

void vehicleSelection::watchvideobtn() {
    // Writes the bare key, not a suffixed one, so for truck 1 TruckOwnership::available turns true
    // while owned is unaffected.
    Prefs::setInt(prefkeys::BusStatus, 2);
    CheckAllLocks();
}

void vehicleSelection::Play() {
    const int chosen = busSelector; // read first: the load may end this screen at once
    const int mode = Prefs::getInt(prefkeys::Selecttheme);
    // Any stored mode other than 1 or 2 leads to FreeMode.
    Loading::levelName = mode == 1 ? "CarrerMode" : mode == 2 ? "RaceMode" : "FreeMode";
    Engine::current().loadScene("Loading");
    Prefs::setInt(prefkeys::CurrentVehicle, chosen);
}

void vehicleSelection::Back() {
    Loading::open("Menu");
}

void vehicleSelection::More() {
    Log::info("More....");
}

void vehicleSelection::Rateusbtn() {
    Log::info("Rateus.....");
}

const HandlerTable& vehicleSelection::handlers() const {
    static const HandlerTable table{{"Loadcoins", &vehicleSelection::Loadcoins},
                                    {"BusSelection", &vehicleSelection::BusSelection},
                                    {"CheckAllLocks", &vehicleSelection::CheckAllLocks},
                                    {"PrevClick", &vehicleSelection::PrevClick},
                                    {"NextClick", &vehicleSelection::NextClick},
                                    {"BuyBtnFun", &vehicleSelection::BuyBtnFun},
                                    {"calltoCoinsoff", &vehicleSelection::calltoCoinsoff},
                                    {"watchvideobtn", &vehicleSelection::watchvideobtn},
                                    {"Play", &vehicleSelection::Play},
                                    {"Back", &vehicleSelection::Back},
                                    {"More", &vehicleSelection::More},
                                    {"Rateusbtn", &vehicleSelection::Rateusbtn}};
    return table;
}

} // namespace mh
