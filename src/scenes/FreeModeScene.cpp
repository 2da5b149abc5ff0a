/*
 * Assembles the free-roam scene from one level file: first the ground, then the trucks, start
 * points and checkpoints that stand on it, and last the HUD and camera. The theme component is the
 * meeting point, since it gathers references to each truck and start point as they are made.
 */
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "play/FreeModeCheckpoints.h"
#include "play/FreeModeTheme.h"
#include "scenes/GameplayScene.h"
#include "scenes/SceneBuilders.h"
#include "scenes/ShippedTrucks.h"

namespace mh {
namespace {

using namespace gameplay;

constexpr int kStartPoints = 9;

} // namespace

void buildFreeModeScene(Scene& scene) {
    // This is null when the file cannot be read; the reader then returns empty lists, so the scene
    // still gets its trucks and fallback start points.
    const nlohmann::json data = loadLevelFile("free.json");
    // Everything the level file places stands on the ground of its map.
    const DataReader reader("free.json", &ground(scene, data, "free"));
    effects(scene);
    auto& theme = scene.createObject("FreeModeTheme").addComponent<FreeModeTheme>();
    auto& coinsound = scene.createObject("Coinsound").addComponent<AudioSource>();
    coinsound.clip = "coin";

    for (int i = 0; i < shippedTrucks().count(); ++i) {
        GameObject& t = truck(scene, "PlayerCars" + std::to_string(i), i);
        t.addComponent<FreeModeCheckpoints>().Coinsound = coinsound;
        theme.PlayerCars.emplace_back(t);
    }
    GameObject& points = scene.createObject("SpawnPoints");
    const auto& poses = reader.list(data, "spawnPoints");
    for (int i = 0; i < kStartPoints; ++i) {
        // Start points without an entry stand in a row along x, 20 apart: i = 3 gives x = 60.
        Pose fallback{{20.0f * float(i), 0, 0}, 0};
        Pose p = std::size_t(i) < poses.size()
                     ? reader.pose(poses[i], fallback, "spawnPoints[" + std::to_string(i) + "]")
                     : fallback;
        theme.spawnPoints.emplace_back(startPoint(points, "spawnPoints" + std::to_string(i), p));
    }
    GameObject& checkpoints = scene.createObject("Checkpoints");
    const auto spots = reader.points(data, "checkpoints", "free roam");
    for (std::size_t k = 0; k < spots.size(); ++k)
        gate(checkpoints, "Checkpoint" + std::to_string(k), "Checkpoint", spots[k],
             paint::checkpoint);
    props(checkpoints, reader, data, "free roam");

    // The HUD comes first because the health bar and pause menu build on its canvases.
    Hud h = hud(scene);
    healthBar(scene, h);
    pauseMenu(scene, h);
    GameObject& main = camera(scene, "maincamera", {0, 6, -12}, CameraRig::FollowTruck);
    guideArrow(main);
}

} // namespace mh
