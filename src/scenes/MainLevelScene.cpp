/*
 * Builds the career scene from mainlevel.json: the ground first, then every truck of the shop,
 * then the content and start point of every level, and last the driving screen and camera. Nothing
 * is chosen here; the trucks, level contents and start points are all handed to Spawnerpoints in
 * lists. The help panel and its handler belong to MainlevelHelp.
 */
#include "platform/core/Scene.h"
#include "play/CheckCollection.h"
#include "play/MainlevelHelp.h"
#include "play/Playerhittarget.h"
#include "play/Spawnerpoints.h"
#include "scenes/GameplayScene.h"
#include "scenes/SceneBuilders.h"
#include "scenes/ShippedTrucks.h"

namespace mh {
namespace {

using namespace gameplay;

// One content element and one start point for each level the level selection offers.
constexpr int kLevels = 15;

} // namespace

void buildMainLevelScene(Scene& scene) {
    const nlohmann::json data = loadLevelFile("mainlevel.json");
    // Everything the level file places stands on the ground of its map.
    const DataReader reader("mainlevel.json", &ground(scene, data, "career"));
    effects(scene);
    auto& setup = scene.createObject("Spawnerpoints").addComponent<Spawnerpoints>();

    for (int i = 0; i < shippedTrucks().count(); ++i) {
        GameObject& t = truck(scene, "PlayerCars" + std::to_string(i), i);
        // On the ground, for a level number without a start point of its own.
        t.transform().setPosition(reader.onGround({}));
        t.addComponent<CheckCollection>();
        t.addComponent<Playerhittarget>();
        setup.PlayerCars.emplace_back(t);
    }

    GameObject& levels = scene.createObject("Levels");
    GameObject& points = scene.createObject("SpawnPoints");
    const auto& levelData = reader.list(data, "levels");
    // Levels and spawnPoints each get one entry per pass, so the same index, counted from 0, gives
    // a level's content and its start. Level 1 of the selection has the names "Levels0" and
    // "spawnPoints0".
    for (int i = 0; i < kLevels; ++i) {
        const std::string where = "levels[" + std::to_string(i) + "]";
        const nlohmann::json& level = reader.item(levelData, std::size_t(i));
        GameObject& content = levels.addChild("Levels" + std::to_string(i));
        const auto checkpoints = reader.points(level, "checkpoints", where);
        for (std::size_t k = 0; k < checkpoints.size(); ++k)
            gate(content, "Checkpoint" + std::to_string(k), "Checkpoint", checkpoints[k],
                 paint::checkpoint);
        // Targets and the destination are optional. The chain is given no finish object, so it
        // does not hold back the destination gate built next.
        if (auto targets = reader.points(level, "targets", where); !targets.empty())
            targetChain(content, targets, "Target");
        if (auto at = reader.point(level, "destination", where))
            gate(content, "Destination", "Destination", *at, paint::destination, 16.0f);
        props(content, reader, level, where);
        setup.Levels.emplace_back(content);
        Pose start = reader.pose(reader.field(level, "start"), {}, where + ".start");
        setup.spawnPoints.emplace_back(
            startPoint(points, "spawnPoints" + std::to_string(i), start));
    }

    // The HUD comes before the parts below because they hang on its canvases or take its controls
    // group.
    Hud h = hud(scene);
    auto& help = scene.createObject("MainlevelHelp").addComponent<MainlevelHelp>();
    timer(scene, h);
    targetCounter(scene, h);
    healthBar(scene, h);
    // The panel's button calls "Help" on this component, so the component has to exist before the
    // panel is made.
    help.help = messagePanel(
        *h.canvas, "help",
        "Hit the targets in turn, then drive to the green destination. Watch the clock!", "Help",
        "GO", &help, "Help");
    help.mobilecontrols = h.mobilecontrols;
    pauseMenu(scene, h);
    camera(scene, "maincamera", {0, 6, -12}, CameraRig::FollowTruck);
}

} // namespace mh
