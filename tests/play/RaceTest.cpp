/*
 * Races an opponent against the player on a small built track and checks both outcomes. Each test
 * calls race() to load the scene and fill the fixture's pointers, then runs frames until one truck
 * reaches the destination. The result is read from what is frozen or shown, from the log and
 * store, and from the scene that follows.
 */
#include "PlayFixture.h"
#include "platform/vehicle/TrafficCar.h"
#include "platform/vehicle/WaypointPath.h"
#include "play/CheckCollection.h"
#include "play/ParticleActivate.h"
#include "play/RaceModeDestination.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// A straight track to a destination 120 m ahead; the player's truck and an opponent driven
/// by its traffic car start side by side.
class RaceTest : public PlayFixture {
protected:
    // Set by race() and owned by the loaded scene, so the tests leave them alone once the scene
    // has changed.
    GameObject *player = nullptr, *opponent = nullptr, *controls = nullptr;
    TrafficCar* ai = nullptr;

    void race() {
        loadScene("RaceMode", [&](Scene& s) {
            ground(s);
            GameObject& holder = s.createObject("Templates");
            holder.setActive(false);
            auto& fx = s.createObject("ParticleActivate").addComponent<ParticleActivate>();
            fx.Finishparticle1 = holder.addChild("Finishparticle1");
            GameObject& track = s.createObject("Levels0");
            gate(track, "Destination", "Destination", {0, 0, 120});
            // The gate spans z 119 to 121 and the last waypoint lies at 125, so the opponent
            // drives through it instead of stopping short.
            track.addComponent<WaypointPath>().points = {{5, 0, 60}, {5, 0, 125}};
            player = &truck(s, "PlayerCars0", {-5, 0, 0});
            player->addComponent<CheckCollection>();
            opponent = &truck(s, "Aicars0", {5, 0, 0});
            // Replaces the "Vehicle" tag that truck() has set.
            opponent->setTag("AI");
            ai = &opponent->addComponent<TrafficCar>();
            auto& lost = opponent->addComponent<RaceModeDestination>();
            GameObject& ui = s.createObject("UI");
            controls = &ui.addChild("Mobilecontrols");
            lost.Mobilecontrols = *controls;
            GameObject& main = s.createObject("MainCamera");
            GameObject& other = s.createObject("Maincamera1");
            // Both cameras start hidden, so finding them active later shows that the lost race
            // switched them on.
            main.setActive(false);
            other.setActive(false);
            lost.MainCamera = main;
            lost.Maincamera1 = other;
        });
    }
};

TEST_F(RaceTest, AnOpponentArrivingFirstLosesTheRace) {
    race();
    // The player's truck never moves; the opponent drives until it is stopped at the line.
    for (int i = 0; i < 15 * 60 && !frozen(*opponent); ++i)
        frames(1);
    ASSERT_TRUE(frozen(*opponent));
    EXPECT_GT(opponent->transform().position().z, 115.0f);
    EXPECT_TRUE(engine->findIncludingHidden("MainCamera")->activeSelf());
    EXPECT_TRUE(engine->findIncludingHidden("Maincamera1")->activeSelf());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_TRUE(frozen(*opponent));
    EXPECT_FALSE(ai->enabled());
    EXPECT_FALSE(frozen(*player)); // only its controls go
    EXPECT_NE(engine->find("Finishparticle1"), nullptr);
    // Checking at 2.4 s and again at 2.55 s brackets the wait between the stop and the scene
    // change.
    simulate(2.4);
    EXPECT_EQ(sceneName(), "RaceMode");
    simulate(0.15);
    EXPECT_EQ(store->getString("FailedReason"), "You Loss The race...!!");
    EXPECT_TRUE(log.contains("level fail heare"));
    EXPECT_EQ(sceneName(), "LevelFail");
}

TEST_F(RaceTest, ThePlayerArrivingFirstWins) {
    race();
    player->getComponent<Truck>()->input.throttle = 1;
    // Keeps the opponent slow enough for a player on full throttle, starting level with it, to
    // reach the gate first.
    ai->settings.cruiseSpeed = 8.0f;
    simulate(9.0);
    EXPECT_TRUE(log.contains("Level Complete"));
    EXPECT_FALSE(log.contains("level fail heare")); // the destination was gone when it arrived
    EXPECT_EQ(sceneName(), "Win");
}

} // namespace
} // namespace mh::test
