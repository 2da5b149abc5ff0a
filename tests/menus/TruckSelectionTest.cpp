/*
 * Drives the truck shop by clicks and stored preferences, then checks what the player would see
 * and what is written back to the store. Ownership, balance and mode go in through preferences;
 * the shown truck, its buttons, its texts and the log lines come out. Trucks are counted from 0 in
 * the code but from 1 in object names and key suffixes, so truck 3 is Bus4 with key suffix 4. A
 * second fixture builds a small scene by hand and slides a row of trucks between fixed stops,
 * checking position and lock markers after each press.
 */
#include "FrontEndFixture.h"
#include "menus/TruckArrows.h"
#include "menus/vehicleSelection.h"
#include "platform/ui/CanvasSize.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace mh::test {
namespace {

class TruckSelectionTest : public FrontEndFixture {
protected:
    // Opening itself writes to the store, so keys that a test wants in place at opening have to be
    // set before this call.
    void openShop() {
        open("TruckSelection");
        simulate(0.1);
    }
    vehicleSelection& shop() { return *component<vehicleSelection>("TruckCanvas"); }
    // Uses at(), so a price list shorter than the truck number throws and fails the test instead
    // of reading past the end.
    int price(int truck) { return shop().carsPrice.at(static_cast<std::size_t>(truck)); }
    /// Which of SelBtn, CostBtn, Locktexttbtn, videobtn show, as four letters (S C L V) or '-'.
    std::string buttons() const {
        std::string s;
        // The order here fixes each letter's place: "-CL-" means the cost button and lock text
        // show while the select and video buttons are hidden.
        for (auto [name, letter] : {std::pair{"SelBtn", 'S'}, std::pair{"CostBtn", 'C'},
                                    std::pair{"Locktexttbtn", 'L'}, std::pair{"videobtn", 'V'}})
            s += shown(name) ? letter : '-';
        return s;
    }
    // Gives -1 when no truck shows and -2 when more than one does, so a check against a truck
    // number also proves that the others are hidden. A third visible truck keeps -2, because only
    // -1 can be replaced by an index.
    int shownTruck() const {
        int found = -1;
        for (int i = 0; i < 5; ++i)
            if (shown("Bus" + std::to_string(i + 1))) found = found == -1 ? i : -2;
        return found;
    }
};

TEST_F(TruckSelectionTest, FirstOpeningOwnsTheFirstTruckAndShowsIt) {
    Prefs::setInt(prefkeys::TotalMycoins, 321);
    // A choice other than the expected 1, so the check below proves that opening overwrites it.
    Prefs::setInt(prefkeys::CurrentVehicle, 3);
    openShop();
    EXPECT_EQ(Prefs::getInt(prefkeys::BusStatus.withSuffix("1")), 1);
    EXPECT_EQ(Prefs::getInt(prefkeys::CurrentVehicle), 1) << "until a truck is selected";
    EXPECT_EQ(shownTruck(), 0);
    EXPECT_EQ(buttons(), "S---");
    EXPECT_EQ(component<Text>("TotalCash")->text, "321");
    EXPECT_TRUE(log.contains("CUrrentBus0"));
    EXPECT_EQ(shop().carsPrice.size(), 5u);
}

TEST_F(TruckSelectionTest, ButtonsShowWhatTheShownTruckNeeds) {
    struct Case {
        int truck;
        const char* owned; // the keys set before opening
        const char* expected;
        bool lockLogged;  // the truck's own key is not 1
        const char* card; // how the figure card says it is had
    };
    // The second truck can be had in two ways: BusStatus holding 2, or its own key BusStatus2
    // holding 1. The first way still logs the lock line, since the truck's own key is unset. The
    // last case shows that BusStatus=2 does nothing for truck 4, which keeps its price and lock.
    for (Case c :
         {Case{1, "", "---V", true, "FREE WITH A VIDEO"},
          Case{1, "BusStatus=2", "S---", true, "OWNED"},
          Case{1, "BusStatus2=1", "S---", false, "OWNED"}, Case{2, "", "-CL-", true, "PRICE 2000"},
          Case{3, "BusStatus4=1", "S---", false, "OWNED"}, Case{4, "", "-CL-", true, "PRICE 6000"},
          Case{4, "BusStatus=2", "-CL-", true, "PRICE 6000"}}) {
        SCOPED_TRACE(std::to_string(c.truck) + " " + c.owned);
        // Without this, a truck owned in one case would still be owned in the next.
        store.deleteAll();
        std::string keys = c.owned;
        // "BusStatus4=1" is cut at the equals sign into key BusStatus4 and value 1. An empty
        // string has no sign and sets nothing.
        if (auto eq = keys.find('='); eq != std::string::npos)
            Prefs::setInt(PrefKey(keys.substr(0, eq)), std::stoi(keys.substr(eq + 1)));
        openShop();
        // Stops one truck short, so that the log can be cleared and the last click alone accounts
        // for any lock line. For truck 1 the loop does not run.
        for (int i = 0; i < c.truck - 1; ++i)
            click("NextClick");
        log.clear();
        click("NextClick");
        EXPECT_EQ(shownTruck(), c.truck);
        EXPECT_EQ(buttons(), c.expected);
        EXPECT_EQ(component<Text>("priceText")->text, std::to_string(price(c.truck)));
        EXPECT_EQ(log.contains("lock"), c.lockLogged);
        simulate(0.1);
        EXPECT_EQ(component<Text>("Price")->text, c.card);
        // The row's picture of a truck that may be driven is not dimmed.
        const Image* picture = object("Truck" + std::to_string(c.truck + 1))
                                   ->findChild("Picture")
                                   ->getComponent<Image>();
        EXPECT_EQ(picture->color == colors::white, std::string(c.card) == "OWNED");
    }
}

TEST_F(TruckSelectionTest, TheArrowsStepRoundARing) {
    openShop();
    struct Step {
        const char* arrow;
        int truck;
    };
    // The steps build on each other, starting from truck 0. The first goes back over the start to
    // 4 and the second forward over the end to 0, so both wraps are covered.
    for (Step s : {Step{"PrevClick", 4}, Step{"NextClick", 0}, Step{"NextClick", 1},
                   Step{"NextClick", 2}, Step{"NextClick", 3}, Step{"NextClick", 4},
                   Step{"NextClick", 0}, Step{"PrevClick", 4}, Step{"PrevClick", 3}}) {
        SCOPED_TRACE(std::string(s.arrow) + " to " + std::to_string(s.truck));
        // Truck 4 is reached three times, so a line left from an earlier visit would otherwise
        // satisfy the check.
        log.clear();
        click(s.arrow);
        EXPECT_EQ(shownTruck(), s.truck);
        EXPECT_EQ(shop().busSelector, s.truck);
        EXPECT_TRUE(log.contains("CUrrentBus" + std::to_string(s.truck)));
    }
}

TEST_F(TruckSelectionTest, BuyingAtExactlyTheBalanceLeavesNothing) {
    openShop();
    for (int i = 0; i < 3; ++i)
        click("NextClick");
    // Set after opening, so the purchase has to work from the stored balance at the click. A
    // balance equal to the price must be enough.
    Prefs::setInt(prefkeys::TotalMycoins, price(3));
    click("CostBtn");
    EXPECT_EQ(Prefs::getInt(prefkeys::TotalMycoins), 0);
    EXPECT_EQ(shop().remainingCost, 0);
    EXPECT_EQ(Prefs::getInt(prefkeys::BusStatus.withSuffix("4")), 1);
    EXPECT_EQ(buttons(), "S---");
    EXPECT_EQ(component<Text>("TotalCash")->text, "0");
    EXPECT_FALSE(shown("Nocoins"));
}

TEST_F(TruckSelectionTest, TooFewCoinsShowTheNoticeForASecondAndChangeNothing) {
    openShop();
    for (int i = 0; i < 2; ++i)
        click("NextClick");
    // One coin under the price, the closest balance that must be refused.
    Prefs::setInt(prefkeys::TotalMycoins, price(2) - 1);
    click("CostBtn");
    EXPECT_TRUE(log.contains("BUS IS LOCKED"));
    EXPECT_TRUE(shown("Nocoins"));
    EXPECT_EQ(Prefs::getInt(prefkeys::TotalMycoins), price(2) - 1);
    // Asks for the key itself, since a stored 0 would also mean that the refused purchase had
    // written something.
    EXPECT_FALSE(Prefs::hasKey(prefkeys::BusStatus.withSuffix("3")));
    // 0.9 s and then 1.1 s after the click bracket the notice's one second.
    simulate(0.9);
    EXPECT_TRUE(shown("Nocoins"));
    simulate(0.2);
    EXPECT_FALSE(shown("Nocoins"));
}

TEST_F(TruckSelectionTest, TheVideoButtonMakesTheSecondTruckAvailable) {
    openShop();
    click("NextClick");
    click("videobtn");
    // Availability is recorded as 2 in the key without a suffix, and the truck's own key stays
    // absent.
    EXPECT_EQ(Prefs::getInt(prefkeys::BusStatus), 2);
    EXPECT_FALSE(Prefs::hasKey(prefkeys::BusStatus.withSuffix("2")));
    EXPECT_EQ(buttons(), "S---");
    EXPECT_EQ(ads.shownCount(), 0);
    simulate(0.1);
    EXPECT_EQ(component<Text>("Price")->text, "OWNED") << "the card follows at once";
}

TEST_F(TruckSelectionTest, TheNotEnoughCoinsNoticeCoversNothingInAnyWindow) {
    openShop();
    click("PrevClick");
    click("CostBtn"); // no coins
    ASSERT_TRUE(shown("Nocoins"));
    const GameObject* notice = object("Nocoins");
    // True for the notice, anything inside it and anything that contains it. These overlap it by
    // construction, so counting them would fail the test in every window.
    auto related = [notice](const GameObject* go) {
        for (const GameObject* up = go; up; up = up->parent())
            if (up == notice) return true;
        for (const GameObject* up = notice; up; up = up->parent())
            if (up == go) return true;
        return false;
    };
    // Three shapes of window: 16:9, the narrower 4:3 and the wider 13:6.
    for (glm::vec2 window : {glm::vec2(1280, 720), glm::vec2(1024, 768), glm::vec2(2340, 1080)}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        // The frame after the size change lets the layout follow before the rectangles are read.
        CanvasSize::follow(window);
        frames(1);
        const std::vector<UiElement>& drawn = UiTree::elements();
        UiRect rect;
        for (const UiElement& e : drawn)
            if (e.object == notice) rect = e.layout.rect;
        for (const UiElement& e : drawn) {
            if (related(e.object)) continue;
            // Elements with neither picture nor text, such as plain containers, may lie under the
            // notice.
            if (!e.object->getComponent<Image>() && !e.object->getComponent<Text>()) continue;
            const UiRect overlap = rect.intersect(e.layout.rect);
            // Both sides must be above zero: an overlap 40 wide and 0 high is only a shared edge
            // and passes.
            EXPECT_FALSE(overlap.size().x > 0.0f && overlap.size().y > 0.0f)
                << "over " << e.object->name();
        }
    }
    // The canvas size is static and would otherwise stay at the last window's. The loop uses
    // EXPECT, so a failed check still reaches this line.
    CanvasSize::reset();
}

TEST_F(TruckSelectionTest, PlayOpensTheModesLevelWithTheShownTruck) {
    struct Case {
        std::optional<int> mode;
        const char* target;
    };
    for (Case c : {Case{1, "CarrerMode"}, Case{2, "RaceMode"}, Case{0, "FreeMode"},
                   Case{std::nullopt, "FreeMode"}}) {
        SCOPED_TRACE(c.target);
        // The case without a mode needs the key gone, not left over from the case before.
        store.deleteAll();
        if (c.mode) Prefs::setInt(prefkeys::Selecttheme, *c.mode);
        Prefs::setInt(prefkeys::BusStatus.withSuffix("5"), 1);
        openShop();
        click("PrevClick"); // truck 4, owned
        click("SelBtn");
        EXPECT_EQ(scene(), "Loading");
        EXPECT_EQ(Loading::levelName, c.target);
        EXPECT_EQ(Prefs::getInt(prefkeys::CurrentVehicle), 4);
    }
    // The store still holds 4 from the last case. Opening sets it back to 1, and Back leaves that
    // in place.
    openShop();
    click("Back");
    EXPECT_EQ(Loading::levelName, "Menu");
    EXPECT_EQ(Prefs::getInt(prefkeys::CurrentVehicle), 1)
        << "leaving without Play keeps the second truck chosen";
    openShop();
    click("More");
    click("Rateusbtn");
    EXPECT_TRUE(log.contains("More...."));
    EXPECT_TRUE(log.contains("Rateus....."));
    EXPECT_TRUE(opened.empty()) << "on this screen neither opens a store page";
}

TEST_F(TruckSelectionTest, AShortPriceListIsReportedNotRead) {
    openShop();
    // Leaves prices for trucks 0 and 1, so truck 2, two clicks on, is the first without one.
    shop().carsPrice.resize(2);
    click("NextClick");
    click("NextClick");
    EXPECT_TRUE(log.contains("vehicleSelection: the scene lists no price for truck 2."));
    Prefs::setInt(prefkeys::TotalMycoins, 5000);
    // Calls the handler by name, so the test does not depend on the buy button being visible. With
    // 5000 coins stored, the missing price is what stops the purchase.
    ASSERT_TRUE(shop().handlers().call(shop(), "BuyBtnFun"));
    EXPECT_EQ(Prefs::getInt(prefkeys::TotalMycoins), 5000);
    EXPECT_FALSE(Prefs::hasKey(prefkeys::BusStatus.withSuffix("3")));
}

// The row slider with its four lock markers.
class TruckArrowsTest : public FrontEndFixture {
protected:
    // Registers the scene that the tests open as "Row". The row's y and z are not zero, so a slide
    // that touched them would be noticed.
    TruckArrowsTest() {
        registry.add("Row", [](Scene& s) {
            s.createObject("Trucks").transform().setLocalPosition({0.0f, 1.5f, 2.0f});
            GameObject& arrows = s.createObject("Arrows");
            auto& a = arrows.addComponent<TruckArrows>();
            a.Lock2 = &arrows.addChild("Lock2");
            a.Lock3 = &arrows.addChild("Lock3");
            a.Lock4 = &arrows.addChild("Lock4");
            a.Lock5 = &arrows.addChild("Lock5");
        });
    }
    // A failed ASSERT here ends only this helper; the calling test goes on.
    void press(const char* handler) {
        auto& a = *component<TruckArrows>("Arrows");
        ASSERT_TRUE(a.handlers().call(a, handler));
    }
    float x() const { return object("Trucks")->transform().localPosition().x; }
    // Each marker keeps its own place: "-3--" means that Lock3 alone shows.
    std::string markers() const {
        std::string s;
        for (int k = 2; k <= 5; ++k)
            s += shown("Lock" + std::to_string(k)) ? char('0' + k) : '-';
        return s;
    }
};

// The stops lie at 0, -23, -53, -83 and -113, and a press past either end stays put. At a stop
// whose truck is still locked, that truck's marker shows: with 12 levels the last stop shows 5,
// with 13 it shows none.
TEST_F(TruckArrowsTest, StopsAndMarkersByCareerProgress) {
    struct Case {
        int unlocked;
        const char* press;
        float to;
        const char* markers;
    };
    // Each block starts at slot 0 and walks right to the end and back.
    const std::vector<
        std::pair<int, std::vector<std::pair<const char*, std::pair<float, const char*>>>>>
        walks{
            {6,
             {{"RightArrow", {-23, "----"}},
              {"RightArrow", {-53, "-3--"}},
              {"RightArrow", {-83, "--4-"}},
              {"RightArrow", {-113, "---5"}},
              {"RightArrow", {-113, "---5"}},
              {"LeftArrow", {-83, "--4-"}},
              {"LeftArrow", {-53, "-3--"}},
              {"LeftArrow", {-23, "----"}},
              {"LeftArrow", {0, "----"}},
              {"LeftArrow", {0, "----"}}}},
            {3, {{"RightArrow", {-23, "2---"}}, {"LeftArrow", {0, "----"}}}},
            {13,
             {{"RightArrow", {-23, "----"}},
              {"RightArrow", {-53, "----"}},
              {"RightArrow", {-83, "----"}},
              {"RightArrow", {-113, "----"}},
              {"LeftArrow", {-83, "----"}}}},
            {12,
             {{"RightArrow", {-23, "----"}},
              {"RightArrow", {-53, "----"}},
              {"RightArrow", {-83, "----"}},
              {"RightArrow", {-113, "---5"}}}},
        };
    for (const auto& [unlocked, steps] : walks) {
        Prefs::setInt(prefkeys::TotalLevelsUnlocked, unlocked);
        open("Row");
        frames(1);
        EXPECT_EQ(markers(), "----");
        for (const auto& [handler, expected] : steps) {
            SCOPED_TRACE(std::to_string(unlocked) + " " + handler + " to " +
                         std::to_string(expected.first));
            press(handler);
            // Longer than the 0.5 s slide, so the row must rest exactly on its stop.
            simulate(0.6);
            EXPECT_EQ(x(), expected.first);
            EXPECT_EQ(markers(), expected.second);
        }
    }
}

TEST_F(TruckArrowsTest, OnePressMovesOneSlotAndAPressMidSlideIsIgnored) {
    Prefs::setInt(prefkeys::TotalLevelsUnlocked, 1);
    open("Row");
    frames(1);
    press("RightArrow");
    const TweenRunner::Track* t = track("Trucks", TweenRunner::Property::Position);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->local);
    EXPECT_FLOAT_EQ(t->time, 0.5f);
    EXPECT_EQ(t->ease, Ease::Spring);
    // Only x is animated; y and z are left alone.
    EXPECT_TRUE(t->axes[0] && !t->axes[1] && !t->axes[2]);
    frames(3);
    press("RightArrow"); // sliding: between stops
    simulate(0.6);
    // Had the second press counted, the row would have gone on to -53.
    EXPECT_EQ(x(), -23.0f);
    EXPECT_EQ(object("Trucks")->transform().localPosition(), glm::vec3(-23.0f, 1.5f, 2.0f));
    EXPECT_EQ(markers(), "2---");
}

} // namespace
} // namespace mh::test
