#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <vector>

namespace mh {

/// Truck selection ("TruckSelection"): one truck of five shown at a time, bought with coins or
/// (the second) made available by the video button; Play stores the truck and opens the level
/// of the chosen mode.
class vehicleSelection : public Behaviour {
    MH_COMPONENT(vehicleSelection)

    Ref<GameObject> Locktexttbtn;
    Ref<GameObject> videobtn;
    Ref<GameObject> Nocoins;
    /// The truck shown, 0 to 4.
    int busSelector = 0;
    /// The five trucks, by truck index.
    std::vector<Ref<GameObject>> Allbus;
    /// The balance left by the last purchase.
    int remainingCost = 0;
    Ref<GameObject> SelBtn;
    Ref<GameObject> CostBtn;
    Ref<Text> priceText;
    Ref<Text> TotalCash;
    /// Price of each truck in coins, by truck index.
    std::vector<int> carsPrice;

    void awake() override;
    void start() override;

    void Loadcoins();
    void BusSelection();
    void CheckAllLocks();
    void PrevClick();
    void NextClick();
    void BuyBtnFun();
    void calltoCoinsoff();
    void watchvideobtn();
    void Play();
    void Back();
    void More();
    void Rateusbtn();

    const HandlerTable& handlers() const override;

private:
    void show(const Ref<GameObject>& object, const char* field, bool shown);
    /// The price of the shown truck, or nothing (after an error line) when the scene lists none.
    const int* shownPrice() const;
};

} // namespace mh
