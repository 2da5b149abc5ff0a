/*
 * Builds the race scene from race.json in one pass, with the RaceModeTheme component as the place
 * where the tracks, start points, player trucks and opponents are gathered. The ground comes
 * first, because the reader that places everything else is given it. The tracks follow, then the
 * trucks, HUD, cameras and opponents, and last the countdown and pause menu. The opponents need
 * the HUD controls and both cameras, so those are made before them.
 */
#include "platform/core/Scene.h"
#include "platform/vehicle/TrafficCar.h"
#include "platform/vehicle/WaypointPath.h"
#include "play/CheckCollection.h"
#include "play/RaceModeDestination.h"
#include "play/RaceModeTheme.h"
#include "play/helpnew.h"
#include "scenes/GameplayScene.h"
#include "scenes/RaceOpponents.h"
#include "scenes/SceneBuilders.h"
#include "scenes/ShippedTrucks.h"
#include "scenes/UiBuilders.h"

namespace mh {
namespace {

using namespace gameplay;

// Tracks read from the file's "tracks" list. The fallback lanes below count from track 4, the
// middle of nine, so they go off centre when this changes.
constexpr int kTracks = 9;
// Both the number of entries asked of readOpponents and the bound of the loop that indexes them,
// so the two cannot drift apart.
constexpr int kOpponents = 3;

} // namespace

void buildRaceModeScene(Scene& scene) {
    const nlohmann::json data = loadLevelFile("race.json");
    // Everything the level file places stands on the ground of its map.
    const DataReader reader("race.json", &ground(scene, data, "race"));
    effects(scene);
    // Before the countdown in the scene, so the opponent is shown when the countdown starts.
    auto& race = scene.createObject("RaceModeTheme").addComponent<RaceModeTheme>();

    GameObject& tracks = scene.createObject("Tracks");
    GameObject& points = scene.createObject("StartPoints");
    const auto& trackData = reader.list(data, "tracks");
    for (int i = 0; i < kTracks; ++i) {
        const std::string where = "tracks[" + std::to_string(i) + "]";
        const nlohmann::json& track = reader.item(trackData, std::size_t(i));
        GameObject& content = tracks.addChild("Levels" + std::to_string(i));
        // The destination is optional: a track without one gets no gate, and the rest of it is
        // still built.
        if (auto at = reader.point(track, "destination", where))
            gate(content, "Destination", "Destination", *at, paint::destination, 24.0f);
        content.addComponent<WaypointPath>().points = reader.points(track, "waypoints", where);
        props(content, reader, track, where);
        // Levels, spawnPoints and Aispawnpoints each gain one entry per pass, so the same index
        // means the same track in all three.
        race.Levels.emplace_back(content);
        // Only for a track without its start points: side by side near the middle of the map.
        const glm::vec3 lane{float(i - 4) * 25.0f, 0, 0};
        // Without a pose in the file, track 0 falls back to x = -100, track 4 to 0 and track 8 to
        // 100.
        race.spawnPoints.emplace_back(
            startPoint(points, "spawnPoints" + std::to_string(i),
                       reader.pose(reader.field(track, "player"), {lane, 0}, where)));
        // The opponent's fallback is 10 to the side of the player's, well inside the 25 between
        // neighbouring lanes.
        race.Aispawnpoints.emplace_back(startPoint(
            points, "Aispawnpoints" + std::to_string(i),
            reader.pose(reader.field(track, "opponent"), {lane + glm::vec3(10, 0, 0), 0}, where)));
    }

    for (int i = 0; i < shippedTrucks().count(); ++i) {
        GameObject& t = truck(scene, "PlayerCars" + std::to_string(i), i);
        t.addComponent<CheckCollection>();
        race.PlayerCars.emplace_back(t);
    }
    Hud h = hud(scene);
    raceGap(h);
    GameObject& main = camera(scene, "MainCamera", {0, 6, -12}, CameraRig::FollowTruck);
    GameObject& finishView =
        camera(scene, "Maincamera1", reader.onGround({0, 12, 360}), CameraRig::Fixed);
    // Both cameras exist from the start, but the finish view begins switched off; each opponent's
    // RaceModeDestination gets a reference to the two of them.
    finishView.setActive(false);
    // Easiest first: each opponent drives a truck of its own at a pace of its own.
    const auto opponents = readOpponents("race.json", data, kOpponents, shippedTrucks().count());
    for (int i = 0; i < kOpponents; ++i) {
        const OpponentSettings& o = opponents[std::size_t(i)];
        GameObject& ai = opponent(scene, "Aicars" + std::to_string(i), o.truck);
        // The pace replaces the settings the car was built with. The pointer is used unchecked, so
        // opponent() has to return an object that carries a TrafficCar.
        ai.getComponent<TrafficCar>()->settings = o.pace;
        auto& lost = ai.addComponent<RaceModeDestination>();
        lost.MainCamera = main;
        lost.Maincamera1 = finishView;
        lost.Mobilecontrols = h.mobilecontrols;
        race.Aicars.emplace_back(ai);
    }

    auto& countdown = scene.createObject("helpnew").addComponent<helpnew>();
    timer(scene, h);
    healthBar(scene, h);
    countdown.mobilecontrols = h.mobilecontrols;
    countdown.help = messagePanel(*h.canvas, "help",
                                  "Race the other truck to the green destination. Wait for GO!",
                                  "Help", "GOT IT", &countdown, "Help");
    // Three parallel lists: entry i of each is one countdown step. The pointers let the loop fill
    // the countdown's own fields, so a new step needs an entry in all three and a higher loop
    // bound.
    Ref<GameObject>* steps[] = {&countdown.Three, &countdown.Two, &countdown.One, &countdown.Go};
    const char* names[] = {"Three", "Two", "One", "Go"};
    const char* shown[] = {"3", "2", "1", "GO!"};
    for (int i = 0; i < 4; ++i) {
        // High above the truck's cab, which the follow camera keeps in the middle.
        GameObject& step =
            uib::title(*h.canvas, names[i], shown[i], {0, 250}, {600, 300}, 220, uib::tone::gold);
        step.setActive(false);
        *steps[i] = step;
    }
    pauseMenu(scene, h);
}

} // namespace mh
