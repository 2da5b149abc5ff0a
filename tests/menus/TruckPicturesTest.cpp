#include "FrontEndFixture.h"
#include "menus/TruckLineup.h"
#include "menus/vehicleSelection.h"
#include "platform/ui/Image.h"
#include "state/PrefKeys.h"

namespace mh::test {
namespace {

// The trucks' pictures: the shop's row follows the truck on show and the trucks owned, a card
// clicked puts its truck on show as the arrows would, and the loader carries the chosen truck.
class TruckPicturesTest : public FrontEndFixture {
protected:
    void openShop() {
        open("TruckSelection");
        simulate(0.1);
    }
    TruckLineup& lineup() { return *component<TruckLineup>("Lineup"); }
    vehicleSelection& shop() { return *component<vehicleSelection>("TruckCanvas"); }
    /// Per truck: '*' for the card on show, 'o' owned, '-' not.
    std::string row() {
        std::string s;
        for (std::size_t i = 0; i < lineup().Cards.size(); ++i) {
            const bool onShow = lineup().Cards[i]->color == lineup().shownCard;
            const bool owned = lineup().Pictures[i]->color == colors::white;
            s += onShow ? '*' : owned ? 'o' : '-';
            if (onShow) s += owned ? 'o' : '-';
        }
        return s;
    }
};

TEST_F(TruckPicturesTest, FramesTheTruckOnShowAndDimsTheOnesNotOwned) {
    Prefs::setInt(prefkeys::BusStatus.withSuffix("3"), 1);
    openShop();
    ASSERT_EQ(lineup().Cards.size(), shop().Allbus.size());
    EXPECT_EQ(lineup().Pictures[0]->sprite, "truck_0");
    EXPECT_EQ(row(), "*o-o--");
    click("NextClick");
    EXPECT_EQ(row(), "o*-o--");

    // Bought elsewhere (the buy button): the picture brightens on the next frame.
    Prefs::setInt(prefkeys::BusStatus.withSuffix("5"), 1);
    frames(1);
    EXPECT_EQ(row(), "o*-o-o");
}

TEST_F(TruckPicturesTest, ACardClickedShowsItsTruckWithItsButtons) {
    openShop();
    click("Truck4");
    EXPECT_EQ(shop().busSelector, 3);
    EXPECT_TRUE(shown("Bus4"));
    EXPECT_FALSE(shown("Bus1"));
    EXPECT_TRUE(shown("CostBtn"));
    EXPECT_FALSE(shown("SelBtn"));
    EXPECT_EQ(row(), "o--*--");
    click("Truck1");
    EXPECT_EQ(shop().busSelector, 0);
    EXPECT_TRUE(shown("SelBtn"));

    // A number from outside the row (a script, a bad scene) changes nothing.
    log.clear();
    for (int bad : {-1, 5})
        EXPECT_TRUE(lineup().handlers().call(lineup(), "ShowTruck", HandlerArg(bad)));
    EXPECT_EQ(shop().busSelector, 0);
    EXPECT_TRUE(log.contains("The shop has no truck 5 to show."));
}

TEST_F(TruckPicturesTest, TheLoaderCarriesTheChosenTruck) {
    Prefs::setInt(prefkeys::BusStatus.withSuffix("3"), 1);
    openShop();
    click("Truck3");
    click("SelBtn");
    frames(1);
    ASSERT_EQ(scene(), "Loading");
    EXPECT_EQ(component<Image>("Rider")->sprite, "truck_2");

    // A stored number no truck has keeps the loader's own picture.
    for (int stored : {-1, 5}) {
        Prefs::setInt(prefkeys::CurrentVehicle, stored);
        open("Loading");
        frames(1);
        EXPECT_EQ(component<Image>("Rider")->sprite, "truck_0") << stored;
    }
}

} // namespace
} // namespace mh::test
