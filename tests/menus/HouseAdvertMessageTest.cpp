/*
 * Checks the house advert's wording twice: first the composed message alone, from hand-built
 * states and with no engine, then the texts on the overlay that appears when a button of the
 * result screen is clicked. The first half pins which truck or tip is chosen for a scene, mode,
 * level and purse. The second shows that the stored preferences and the screen being opened lead
 * to the same kind of choice in the running game.
 */
#include "app/HouseAdvertMessage.h"

#include "FrontEndFixture.h"
#include "app/HouseAdvertFace.h"
#include "platform/services/HouseAdService.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace mh::test {
namespace {

using State = HouseAdvertMessage::State;

/// The shop's trucks as they ship: the first owned, the second the video's.
State shopState(std::string scene, int coins) {
    State s;
    s.scene = std::move(scene);
    s.mode = 1;
    s.level = 4;
    // 320 seconds is 5 * 60 + 20, which the career row expects as "5:20 ON THE CLOCK".
    s.levelSeconds = 320.0f;
    s.coins = coins;
    s.trucks = {{"Mule", 0, true, true},
                {"Badger", 1000, false, false},
                {"Ridgeback", 2000, false, true},
                {"Bison", 4000, false, true},
                {"Mammoth", 6000, false, true}};
    s.resetControl = "R";
    s.handbrakeControl = "Space";
    return s;
}

TEST(HouseAdvertMessageTest, AwayFromPlayTheNextTruckInReachElseATipForTheModeOrLevel) {
    struct Case {
        const char* what;
        State state;
        const char* kicker;
        const char* headline;
        const char* body; // nullptr: not checked
    };
    State ridgebackOwned = shopState("Menu", 2500);
    // With Ridgeback owned the offer moves on to Bison at 4000, though 2500 coins do not reach it:
    // the next truck need not be affordable.
    ridgebackOwned.trucks[2].available = true;
    State allOwned = shopState("ThemeSelection", 0);
    for (auto& t : allOwned.trucks)
        t.available = true;
    allOwned.mode = 2;
    State freeRoam = shopState("FreeMode", 0);
    // On the result screen of a lost race the stored mode decides, so 9000 coins, enough for any
    // truck here, still bring the race tip.
    State lostRace = shopState("LevelFail", 9000);
    lostRace.mode = 2;
    // Short of coins, the body gives the gap: 2000 - 500 = 1500. In the "Win" row 1000 coins would
    // meet Badger's price exactly, yet Ridgeback is named.
    const Case cases[] = {
        {"enough coins", shopState("Menu", 2350), "NEXT TRUCK", "RIDGEBACK",
         "2000 coins, and you have 2350: buy it in the shop."},
        {"short of coins", shopState("TruckSelection", 500), "NEXT TRUCK", "RIDGEBACK",
         "2000 coins: 1500 more to go. Every checkpoint pays 100 coins, twice that at the finish."},
        {"the video's truck is never sold", shopState("Win", 1000), "NEXT TRUCK", "RIDGEBACK",
         nullptr},
        {"the cheapest one left", ridgebackOwned, "NEXT TRUCK", "BISON", nullptr},
        {"every truck owned", allOwned, "RACE TIP", "FIRST THERE WINS", nullptr},
        {"a career level", shopState("CarrerMode", 9000), "LEVEL 4 TIP", "5:20 ON THE CLOCK",
         nullptr},
        {"a race", shopState("RaceMode", 0), "RACE TIP", "FIRST THERE WINS",
         "Follow the arrow to the destination. On your roof? R puts the truck back on its "
         "wheels."},
        {"free roam, whatever mode was stored", freeRoam, "FREE ROAM TIP", "NO CLOCK TO BEAT",
         nullptr},
        {"a lost race", lostRace, "RACE TIP", "FIRST THERE WINS", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HouseAdvertMessage m = HouseAdvertMessage::compose(c.state);
        EXPECT_EQ(m.kicker, c.kicker);
        EXPECT_EQ(m.headline, c.headline);
        if (c.body) {
            EXPECT_EQ(m.body, c.body);
        }
        EXPECT_FALSE(m.picture.empty());
    }
}

class HouseAdvertOnScreenTest : public FrontEndFixture {
protected:
    HouseAdvertOnScreenTest() {
        house.setOverlayDecorator(buildHouseAdvertFace);
        house.initialize();
        AdService::setCurrent(&house);
    }
    std::string shownText(const char* name) const {
        GameObject* ad = object(HouseAdService::kOverlayName);
        // Looks only inside the overlay, so a scene object of the same name cannot answer. With no
        // advert up the result is empty and the comparison fails.
        GameObject* go = ad ? ad->findInTree(name) : nullptr;
        return go ? go->getComponent<Text>()->text : "";
    }
    HouseAdService house;
};

TEST_F(HouseAdvertOnScreenTest, TheAdvertSaysWhatTheScreenItOpensIsAbout) {
    // The result screen asks for its advert before it names the screen it opens.
    Prefs::setInt(prefkeys::Selecttheme, 1);
    Prefs::setInt(prefkeys::CarrerModeCurrentLevel, 3);
    Prefs::setInt(prefkeys::TotalMycoins, 2500);
    struct Case {
        const char* button;
        const char* kicker;
        const char* headline;
    };
    // Both rows hold the same 2500 coins and level 3, so only the button clicked can account for
    // the different advert.
    for (Case c : {Case{"home", "NEXT TRUCK", "RIDGEBACK"},
                   Case{"retry", "LEVEL 3 TIP", "4:40 ON THE CLOCK"}}) {
        SCOPED_TRACE(c.button);
        open("LevelFail");
        simulate(3.0);
        click(c.button);
        frames(1);
        EXPECT_EQ(shownText("Kicker"), c.kicker);
        EXPECT_EQ(shownText("Headline"), c.headline);
        // Takes the overlay away so that the second row cannot read the first row's texts.
        engine->destroy(*object(HouseAdService::kOverlayName));
        frames(1);
    }
}

} // namespace
} // namespace mh::test
