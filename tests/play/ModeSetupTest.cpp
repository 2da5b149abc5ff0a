/*
 * Checks how free roam, race and level-list setup pick from their lists and place the chosen
 * truck. Each test builds a scene with numbered objects at known, well separated positions, so a
 * position tells which index was used. Random picks are covered by loading the scene many times
 * and collecting the results in a set. The store carries the chosen level and vehicle into the
 * setup, and the log shows what happened when an index fell outside a list.
 */
#include "PlayFixture.h"
#include "platform/vehicle/TrafficCar.h"
#include "play/FreeModeTheme.h"
#include "play/RaceModeTheme.h"
#include "play/Spawnerpoints.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <set>

namespace mh::test {
namespace {

class ModeSetupTest : public PlayFixture {
protected:
    // These point into the scene built last. Loading another scene replaces those objects, which
    // is why addCars() clears the list before filling it again.
    std::vector<GameObject*> cars;

    /// Five hidden trucks far from every start point.
    void addCars(Scene& s, std::vector<Ref<GameObject>>& into) {
        cars.clear();
        for (int i = 0; i < 5; ++i) {
            // Truck i stands at x = -100 - 10 * i, so truck 3 is at -130. Start points have x of 0
            // or more, so a truck that was not moved cannot pass for one that was.
            cars.push_back(&truck(s, "PlayerCars" + std::to_string(i), {-100.0f - 10 * i, 0, 0}));
            into.emplace_back(*cars.back());
        }
    }
    // Point i lies at x = 15 * i on the given z, so index 4 with z 50 is (60, 0, 50). Callers give
    // each list its own z, which tells a truck's start points from an opponent's.
    static std::vector<Ref<GameObject>> points(Scene& s, const std::string& name, int n, float z) {
        std::vector<Ref<GameObject>> out;
        for (int i = 0; i < n; ++i) {
            GameObject& p = s.createObject(name + std::to_string(i));
            p.transform().setPosition({15.0f * i, 0, z});
            out.emplace_back(p);
        }
        return out;
    }
    // Returns the index of the one visible truck, -1 if none is visible and -2 if several are.
    // Once -2 is reached it stays, so comparing with an index also proves that the other trucks
    // are hidden.
    int shownCar() const {
        int found = -1;
        for (int i = 0; i < int(cars.size()); ++i)
            if (cars[i]->activeSelf()) found = found == -1 ? i : -2;
        return found;
    }
};

TEST_F(ModeSetupTest, FreeRoamShowsTheChosenTruckAtARandomStartPoint) {
    std::set<int> picked;
    for (int run = 0; run < 60; ++run) {
        store->setInt("Levelcoins", 400); // left by an earlier level
        FreeModeTheme* theme = nullptr;
        loadScene("FreeMode", [&](Scene& s) {
            ground(s);
            theme = &s.createObject("FreeModeTheme").addComponent<FreeModeTheme>();
            addCars(s, theme->PlayerCars);
            theme->spawnPoints = points(s, "spawnPoints", 9, 50);
        });
        frames(1);
        // These are stopping checks, since the pick feeds the expected position below.
        ASSERT_GE(theme->randam, 0);
        ASSERT_LE(theme->randam, 8);
        picked.insert(theme->randam);
        EXPECT_EQ(shownCar(), 0); // "CurrentVehicle" absent
        EXPECT_LT(
            glm::distance(cars[0]->transform().position(), glm::vec3(15.0f * theme->randam, 0, 50)),
            0.01f);
        EXPECT_EQ(store->getInt("Levelcoins"), 0);
    }
    // With each pick held to 0 to 8, nine different values mean that every start point was chosen
    // at least once, both ends included.
    EXPECT_EQ(picked.size(), 9u);
}

TEST_F(ModeSetupTest, ARandomPickPastAShortListIsReportedAndTheTruckStaysPut) {
    int reported = 0;
    for (int run = 0; run < 20; ++run) {
        log.clear();
        FreeModeTheme* theme = nullptr;
        loadScene("FreeMode", [&](Scene& s) {
            ground(s);
            theme = &s.createObject("FreeModeTheme").addComponent<FreeModeTheme>();
            addCars(s, theme->PlayerCars);
            // Three points are given while the pick still ranges over 0 to 8, so picks 3 to 8 fall
            // outside the list.
            theme->spawnPoints = points(s, "spawnPoints", 3, 50);
        });
        frames(1);
        EXPECT_EQ(shownCar(), 0);
        // A pick of 0 to 2 is a normal start and is left to the test above. For a pick of 5, the
        // message must name element 5 and appear once, and the truck must keep its place at x =
        // -100, though it is still shown.
        if (theme->randam >= 3) {
            ++reported;
            EXPECT_EQ(log.count("FreeModeTheme: spawnPoints has no element " +
                                std::to_string(theme->randam) +
                                " (it holds 3); the step is skipped."),
                      1);
            EXPECT_LT(glm::distance(cars[0]->transform().position(), glm::vec3(-100, 0, 0)), 0.01f);
        }
    }
    // Guards against a run in which no pick fell past the list, which would leave the branch above
    // untested.
    EXPECT_GT(reported, 0);
}

TEST_F(ModeSetupTest, ARacePicksATrackAndAnOpponentIndependently) {
    std::set<std::pair<int, int>> seen;
    // A vehicle other than the default 0 shows that the stored choice is really used.
    store->setInt("CurrentVehicle", 3);
    for (int run = 0; run < 150; ++run) {
        log.clear();
        RaceModeTheme* race = nullptr;
        std::vector<GameObject*> tracks, opponents;
        loadScene("RaceMode", [&](Scene& s) {
            ground(s);
            race = &s.createObject("RaceModeTheme").addComponent<RaceModeTheme>();
            for (int i = 0; i < 9; ++i) {
                tracks.push_back(&s.createObject("Levels" + std::to_string(i)));
                race->Levels.emplace_back(*tracks.back());
            }
            addCars(s, race->PlayerCars);
            for (int i = 0; i < 3; ++i) {
                opponents.push_back(
                    &truck(s, "Aicars" + std::to_string(i), {-200.0f, 0, 10.0f * i}));
                opponents.back()->setTag("AI");
                race->Aicars.emplace_back(*opponents.back());
            }
            race->spawnPoints = points(s, "spawnPoints", 9, 50);
            race->Aispawnpoints = points(s, "Aispawnpoints", 9, 60);
        });
        // The track shows before anything starts; the opponent and truck on start.
        int track = race->randam;
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(tracks[i]->activeSelf(), i == track);
        // No frame has run yet, so the truck is still hidden; it appears in the frame below.
        EXPECT_EQ(shownCar(), -1);
        frames(1);
        int opponent = race->Newrandam;
        seen.insert({track, opponent});
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(opponents[i]->activeSelf(), i == opponent);
        // One track index serves three lists: the track itself, the truck's start point and the
        // opponent's. For track 2, the opponent stands at (30, 0, 60) and the truck at (30, 0,
        // 50), whichever opponent was drawn.
        EXPECT_LT(glm::distance(opponents[opponent]->transform().position(),
                                glm::vec3(15.0f * track, 0, 60)),
                  0.01f);
        EXPECT_EQ(shownCar(), 3);
        EXPECT_LT(glm::distance(cars[3]->transform().position(), glm::vec3(15.0f * track, 0, 50)),
                  0.01f);
        EXPECT_TRUE(log.contains("Random" + std::to_string(track)));
        EXPECT_EQ(store->getInt("Levelcoins"), 0);
    }
    // 9 tracks times 3 opponents gives 27 pairs. If the opponent followed from the track number,
    // there could be no more than 9.
    EXPECT_EQ(seen.size(), 27u); // every track with every opponent
}

TEST_F(ModeSetupTest, TheLevelListSetupShowsTheChosenLevelAtItsStartPoint) {
    struct Case {
        int level;
        int shown;         // -1: none
        const char* error; // nullptr: none
    };
    // The level is turned into an index by taking 1 away, so 1 and 15 are the two ends of a list
    // of 15. Levels 0 and 16 give -1 and 15, just outside it on either side.
    const Case cases[] = {
        {1, 0, nullptr},
        {3, 2, nullptr},
        {15, 14, nullptr},
        {0, -1, "Spawnerpoints: Levels has no element -1 (it holds 15); the step is skipped."},
        {16, -1,
         "Spawnerpoints: spawnPoints has no element 15 (it holds 15); the step is skipped."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        log.clear();
        store->setInt("CarrerModeCurrentLevel", c.level);
        store->setInt("Levelcoins", 500);
        std::vector<GameObject*> levels;
        loadScene("MainLevel", [&](Scene& s) {
            ground(s);
            auto& setup = s.createObject("Spawnerpoints").addComponent<Spawnerpoints>();
            for (int i = 0; i < 15; ++i) {
                levels.push_back(&s.createObject("Levels" + std::to_string(i)));
                setup.Levels.emplace_back(*levels.back());
            }
            addCars(s, setup.PlayerCars);
            setup.spawnPoints = points(s, "spawnPoints", 15, 70);
        });
        // Read before the first frame, so the coins must already be cleared while the scene is
        // being created.
        EXPECT_EQ(store->getInt("Levelcoins"), 0);
        frames(1);
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(levels[i]->activeSelf(), i == c.shown);
        // The truck is shown even for a level outside the list; just the move to a start point is
        // left out.
        EXPECT_EQ(shownCar(), 0);
        glm::vec3 expected =
            c.shown < 0 ? glm::vec3(-100, 0, 0) : glm::vec3(15.0f * c.shown, 0, 70);
        EXPECT_LT(glm::distance(cars[0]->transform().position(), expected), 0.01f);
        if (c.error) {
            EXPECT_TRUE(log.contains(c.error));
        }
    }
}

} // namespace
} // namespace mh::test
