/*
 * Builds the career scene in small and checks what NewGameManager sets up when it starts, from the
 * level and vehicle numbers in the store: the help, the level content and the truck it shows, and
 * the start point it uses. load() fills the store before it loads the scene, because the setup
 * reads it on start. Helps, levels and trucks begin hidden, so whatever shownIndex() finds was
 * shown by the setup.
 */
#include "PlayFixture.h"
#include "platform/math/Rotation.h"
#include "play/NewGameManager.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// "CarrerMode" in small: 25 helps and levels, five trucks and 13 start points, all as the
/// setup expects them.
class CareerSetupTest : public PlayFixture {
protected:
    NewGameManager* manager = nullptr;
    // Pointers into the loaded scene, in the same order as the manager's lists, so an index means
    // the same in both.
    std::vector<GameObject*> helps, levels, trucks, points;

    void load(std::optional<int> level, std::optional<int> vehicle) {
        // Starting from an empty store makes a nullopt argument mean that the key is absent, not
        // that it keeps a value from the last load.
        store->deleteAll();
        store->setInt("Levelcoins", 700); // left by an earlier level
        if (level) store->setInt("CarrerModeCurrentLevel", *level);
        if (vehicle) store->setInt("CurrentVehicle", *vehicle);
        // load() runs many times in one test, and the old pointers belong to the scene being
        // replaced.
        helps.clear(), levels.clear(), trucks.clear(), points.clear();
        loadScene("CarrerMode", [&](Scene& s) {
            ground(s);
            GameObject& help = s.createObject("MainHelp");
            help.setActive(false);
            for (int i = 0; i < 25; ++i) {
                helps.push_back(&s.createObject("helps" + std::to_string(i)));
                levels.push_back(&s.createObject("levels" + std::to_string(i)));
                helps.back()->setActive(false);
                levels.back()->setActive(false);
            }
            for (int i = 0; i < 5; ++i) {
                // Truck i waits at x = -50 - 10i, well away from the start points, so a truck that
                // was moved can be told from one that was not.
                trucks.push_back(
                    &truck(s, "Vehicles" + std::to_string(i), {-50.0f - 10 * i, 0, 0}));
                trucks.back()->setActive(false);
            }
            for (int i = 0; i < 13; ++i) {
                points.push_back(&s.createObject("spawnpoints" + std::to_string(i)));
                points.back()->transform().setPosition({20.0f * i, 0, 100});
                // Each point is turned 0.1 rad further than the one before, so a truck given
                // another point's rotation is noticed.
                points.back()->transform().setRotation(
                    glm::angleAxis(0.1f * i, glm::vec3(0, 1, 0)));
            }
            manager = &s.createObject("NewGameManager").addComponent<NewGameManager>();
            manager->MainHelp = help;
            for (auto* h : helps)
                manager->helps.emplace_back(h);
            for (auto* l : levels)
                manager->levels.emplace_back(l);
            for (auto* t : trucks)
                manager->Vehicles.emplace_back(t);
            for (auto* p : points)
                manager->spawnpoints.emplace_back(p);
        });
    }
    // Returns the index of the one shown object, or -1 when none is shown; a second one fails the
    // test.
    int shownIndex(const std::vector<GameObject*>& list) const {
        int found = -1;
        for (int i = 0; i < int(list.size()); ++i)
            if (list[i]->activeSelf()) {
                EXPECT_EQ(found, -1) << "more than one shown";
                found = i;
            }
        return found;
    }
};

TEST_F(CareerSetupTest, EachLevelShowsItsHelpAndContentAndPlacesTheTruck) {
    // L, help/content shown (-1 none), start point (-1: the truck stays where the scene put it).
    const int none = -1;
    // Help and content follow level - 1, but start points have no such rule: levels 9 and 19 share
    // point 0, 11 and 12 share point 1, and 1 to 8, 10 and 21 have none. The last three rows lie
    // outside 1 to 25 and show no level at all.
    const std::vector<std::array<int, 3>> table = {
        {1, 0, none},    {2, 1, none},     {3, 2, none},     {4, 3, none}, {5, 4, none},
        {6, 5, none},    {7, 6, none},     {8, 7, none},     {9, 8, 0},    {10, 9, none},
        {11, 10, 1},     {12, 11, 1},      {13, 12, 2},      {14, 13, 3},  {15, 14, 4},
        {16, 15, 5},     {17, 16, 6},      {18, 17, 7},      {19, 18, 0},  {20, 19, 8},
        {21, 20, none},  {22, 21, 9},      {23, 22, 10},     {24, 23, 11}, {25, 24, 12},
        {0, none, none}, {26, none, none}, {-3, none, none},
    };
    for (auto [level, shown, point] : table) {
        SCOPED_TRACE("level " + std::to_string(level));
        load(level, 2);
        // It starts hidden, and the setup shows it even when the level number is out of range.
        EXPECT_TRUE(engine->findIncludingHidden("MainHelp")->activeSelf());
        EXPECT_EQ(shownIndex(helps), shown);
        EXPECT_EQ(shownIndex(levels), shown);
        EXPECT_EQ(shownIndex(trucks), 2);
        // Without a start point truck 2 keeps its scene position, x = -50 - 10 * 2 = -70.
        glm::vec3 expected =
            point == none ? glm::vec3(-70, 0, 0) : points[point]->transform().position();
        EXPECT_EQ(trucks[2]->transform().position(), expected);
        if (point != none) {
            EXPECT_LT(
                quatAngle(trucks[2]->transform().rotation(), points[point]->transform().rotation()),
                0.01f);
        }
        EXPECT_TRUE(log.contains("Vehicles2"));
        // load() stored 700, so zero means the setup cleared the coins, whatever the level.
        EXPECT_EQ(store->getInt("Levelcoins"), 0);
    }
}

TEST_F(CareerSetupTest, NoStoredChoicesShowTheFirstTruckAndNoLevel) {
    // With neither key in the store, the vehicle falls back to index 0 and the level to none.
    load(std::nullopt, std::nullopt);
    EXPECT_EQ(shownIndex(levels), -1);
    EXPECT_EQ(shownIndex(trucks), 0);
}

TEST_F(CareerSetupTest, ThePlacedTruckDrivesOnFromItsStartPoint) {
    // Level 13 uses start point 2 in the table above, with truck 1 this time.
    load(13, 1);
    // A second without any pedal shows that the truck stands where it was put before it is asked
    // to drive.
    simulate(1.0);
    EXPECT_NEAR(glm::distance(trucks[1]->transform().position(), points[2]->transform().position()),
                0.0f, 0.05f);
    trucks[1]->getComponent<Truck>()->input.throttle = 1;
    simulate(2.0);
    EXPECT_GT(glm::distance(trucks[1]->transform().position(), points[2]->transform().position()),
              2.0f);
}

TEST_F(CareerSetupTest, AStoredTruckIndexOutsideTheListIsReportedAndSkipped) {
    // The first index past the five trucks, one below zero, and one far outside.
    for (int vehicle : {5, -1, 1000000}) {
        SCOPED_TRACE(vehicle);
        // The log is emptied for each index, so the count of one belongs to this load alone.
        log.clear();
        load(9, vehicle);
        EXPECT_EQ(log.count("NewGameManager: Vehicles has no element " + std::to_string(vehicle) +
                            " (it holds 5); the step is skipped."),
                  1);
        EXPECT_EQ(shownIndex(trucks), -1);
        EXPECT_EQ(shownIndex(levels), 8); // the rest of the setup still runs
    }
}

TEST_F(CareerSetupTest, ShortListsAreReportedInsteadOfOverrun) {
    // Level 25 asks for the last entry of each list: help 24, content 24 and start point 12. All
    // three lists are left empty here, so each must give its own message.
    store->setInt("CarrerModeCurrentLevel", 25);
    loadScene("Short", [&](Scene& s) {
        manager = &s.createObject("NewGameManager").addComponent<NewGameManager>();
        manager->Vehicles.emplace_back(truck(s));
    });
    EXPECT_TRUE(
        log.contains("NewGameManager: helps has no element 24 (it holds 0); the step is skipped."));
    EXPECT_TRUE(log.contains(
        "NewGameManager: levels has no element 24 (it holds 0); the step is skipped."));
    EXPECT_TRUE(log.contains(
        "NewGameManager: spawnpoints has no element 12 (it holds 0); the step is skipped."));
    // No vehicle is stored, so index 0 is used; the single truck is there and is still shown after
    // the three skipped steps.
    EXPECT_TRUE(engine->find("Truck"));
}

TEST_F(CareerSetupTest, TheHelpButtonHidesTheGeneralHelp) {
    // Level 1 shows helps[0] beside the general help, so the button has two helps to tell apart.
    load(1, 0);
    manager->Helpbtn();
    EXPECT_FALSE(engine->findIncludingHidden("MainHelp")->activeSelf());
    EXPECT_TRUE(helps[0]->activeSelf()); // a level's own help stays
}

} // namespace
} // namespace mh::test
