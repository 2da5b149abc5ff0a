/*
 * Builds the career scene in dependency order. The ground comes before the placed content, because
 * the reader raises each position it reads by the height of that ground. Trucks, start points,
 * levels and help panels are then appended to the manager's lists in index order, so entry i of
 * the levels and entry i of the helps belong together. The trucks' CheckPoint components need the
 * coin pop, the arrow and both cameras, which are made last, so they are collected in a list and
 * wired at the end.
 */
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/math/Rotation.h"
#include "platform/render/MeshShape.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/Minimap.h"
#include "play/CheckPoint.h"
#include "play/CheckPointParticles.h"
#include "play/LevelFinishTag.h"
#include "play/Leveldata.h"
#include "play/NewGameManager.h"
#include "play/ParticleEffectActive.h"
#include "play/destinationpoint.h"
#include "scenes/GameplayScene.h"
#include "scenes/SceneBuilders.h"
#include "scenes/ShippedTrucks.h"
#include "scenes/UiBuilders.h"
#include "state/PrefKeys.h"

namespace mh {
namespace {

using namespace gameplay;

// The scene gets exactly this many levels, help panels and start points whatever the data holds:
// extra entries are ignored, and missing ones become empty levels, default texts or fallback
// positions.
constexpr int kLevels = 25;
constexpr int kStartPoints = 13;

/// A hidden effect under a trigger, for the trigger's behaviour to show.
GameObject& effect(GameObject& parent, std::string name, Color color) {
    GameObject& fx = parent.addChild(std::move(name));
    auto& shape = fx.addComponent<MeshShape>();
    shape.kind = MeshShape::Kind::Sphere;
    shape.size = glm::vec3(2.0f);
    shape.color = color;
    fx.setActive(false);
    return fx;
}

// Each part is optional: an absent key yields no points, so a level whose entry is null, because
// its file could not be read, gets no checkpoints, finish or targets here.
void levelContent(GameObject& level, const DataReader& reader, const nlohmann::json& data,
                  int index) {
    // Prefix for the log lines of bad values, counted from 0: the fifth level reports as
    // "levels[4]".
    const std::string where = "levels[" + std::to_string(index) + "]";
    if (auto points = reader.points(data, "checkpoints", where); !points.empty()) {
        auto& chain = level.addComponent<Leveldata>();
        // Without a "checkpointCount" the count is that of the points actually read: five entries
        // with one malformed give 4, matching the gates made below.
        chain.CheckpointCount = reader.integer(data, "checkpointCount", int(points.size()));
        // The minimap draws the level's route through all of them, those still hidden too.
        auto& minimap = level.addChild("Minimap").addComponent<Minimap>();
        // The chain and the minimap receive the gates in file order, which makes that order the
        // route.
        for (std::size_t k = 0; k < points.size(); ++k) {
            GameObject& g = gate(level, "Checkpoints" + std::to_string(k), "Checkpoint", points[k],
                                 paint::checkpoint);
            g.addComponent<CheckPointParticles>().particle1 =
                effect(g, "particle1", paint::checkpoint);
            g.setActive(false); // the chain shows one at a time
            chain.Checkpoints.emplace_back(g);
            minimap.marked.emplace_back(g);
        }
    }
    // Stays null when the level has no readable "finish", and targetChain below is then given
    // null. The finish has to be built before that call for the chain to receive it.
    GameObject* finish = nullptr;
    if (auto at = reader.point(data, "finish", where)) {
        finish = &gate(level, "Finish", "Finish", *at, paint::finish, 16.0f);
        finish->addComponent<LevelFinishTag>();
        auto& fx = finish->addComponent<ParticleEffectActive>();
        fx.particle1 = effect(*finish, "particle1", paint::finish);
        fx.particle2 = effect(*finish, "particle2", paint::destination);
    }
    // Nothing else ends a target chain: its finish waits behind the last target.
    if (auto points = reader.points(data, "targets", where); !points.empty())
        targetChain(level, points, "Target1", finish);
    props(level, reader, data, where);
}

} // namespace

void buildCarrerModeScene(Scene& scene) {
    const nlohmann::json data = loadLevelFile("career.json");
    // This reader has no ground because it only fetches the list. Unreadable levels stay in the
    // result as null, so position i still means level i.
    const nlohmann::json levelData = loadLevelList(DataReader("career.json").list(data, "levels"));
    // The level being played may stand on a map of its own; the others wait hidden on it.
    const int playing = Prefs::getInt(prefkeys::CarrerModeCurrentLevel);
    // Points into data or levelData, both of which live until the function returns.
    const nlohmann::json* mapSource = &data;
    if (playing >= 1 && std::size_t(playing) <= levelData.size() &&
        levelData[std::size_t(playing - 1)].contains("map"))
        mapSource = &levelData[std::size_t(playing - 1)];
    // Everything the level file places stands on the ground of its map.
    const DataReader reader("career.json", &ground(scene, *mapSource, "career"));
    effects(scene);
    // First in the scene: it shows the truck before the follow camera looks for it.
    auto& manager = scene.createObject("NewGameManager").addComponent<NewGameManager>();

    auto& coinsound = scene.createObject("Coinsound").addComponent<AudioSource>();
    coinsound.clip = "coin";
    // Without a "truckStart" the pose is the origin raised onto the ground, with yaw 0.
    const Pose truckStart = reader.pose(reader.field(data, "truckStart"), {}, "truckStart");
    std::vector<CheckPoint*> chains;
    // All trucks are placed at the same start pose, and their order in Vehicles follows the index
    // in shippedTrucks().
    for (int i = 0; i < shippedTrucks().count(); ++i) {
        GameObject& t = truck(scene, "Vehicles" + std::to_string(i), i);
        t.transform().setPosition(truckStart.position);
        t.transform().setRotation(angleAxis(truckStart.yaw, {0, 1, 0}));
        auto& checkpoint = t.addComponent<CheckPoint>();
        checkpoint.Coinsound = coinsound;
        chains.push_back(&checkpoint);
        t.addComponent<destinationpoint>();
        manager.Vehicles.emplace_back(t);
    }

    GameObject& points = scene.createObject("Spawnpoints");
    // Refers into data, or to a static empty array when the key is absent, so the size test below
    // also covers a missing list.
    const auto& poses = reader.list(data, "spawnpoints");
    for (int i = 0; i < kStartPoints; ++i) {
        // A row along x at 40 m steps: start point 3 falls back to x = 120, z = -60.
        Pose fallback{{40.0f * float(i), 0, -60}, 0};
        Pose p = std::size_t(i) < poses.size()
                     ? reader.pose(poses[i], fallback, "spawnpoints[" + std::to_string(i) + "]")
                     : fallback;
        manager.spawnpoints.emplace_back(startPoint(points, "spawnpoints" + std::to_string(i), p));
    }

    GameObject& levels = scene.createObject("Levels");
    for (int i = 0; i < kLevels; ++i) {
        GameObject& level = levels.addChild("levels" + std::to_string(i));
        // A level beyond the end of the file's list is still created, only empty, so the manager's
        // list keeps its full length.
        if (std::size_t(i) < levelData.size()) levelContent(level, reader, levelData[i], i);
        level.setActive(false);
        manager.levels.emplace_back(level);
    }

    Hud h = hud(scene);
    timer(scene, h);
    GameObject& pop = coinCounter(scene, h);
    targetCounter(scene, h);
    healthBar(scene, h);
    GameObject& mainHelp = messagePanel(
        *h.canvas, "MainHelp", "Drive your truck with these controls or the on-screen pedals.",
        "Helpbtn", "OK", &manager, "Helpbtn");
    // Every level opens with this panel and its own one below it: they stack, never overlap.
    mainHelp.transform().setLocalPosition({0, 215, 0});
    mainHelp.setActive(false);
    manager.MainHelp = mainHelp;
    // Level numbers in the default text count from 1: i = 4 without a "help" text reads "Level 5".
    for (int i = 0; i < kLevels; ++i) {
        std::string text = std::size_t(i) < levelData.size()
                               ? reader.text(levelData[i], "help", "Level " + std::to_string(i + 1))
                               : "Level " + std::to_string(i + 1);
        GameObject& help = messagePanel(*h.canvas, "helps" + std::to_string(i), text, "Close", "GO",
                                        nullptr, {}, false);
        help.transform().setLocalPosition({0, -190, 0});
        // The child's name must match the "Close" passed to messagePanel above, as the result of
        // findChild is dereferenced directly.
        closesPanel(*help.findChild("Close"), help);
        help.setActive(false);
        manager.helps.emplace_back(help);
    }
    pauseMenu(scene, h);

    // The offsets of both cameras are along the world axes and do not turn with the truck's
    // starting yaw.
    GameObject& main = camera(scene, "maincamera", truckStart.position + glm::vec3(0, 6, -12),
                              CameraRig::FollowTruck);
    GameObject& arrow = guideArrow(main);
    GameObject& rotate = camera(scene, "CameraRotate", truckStart.position + glm::vec3(12, 10, 12),
                                CameraRig::OldFollowTruck);
    rotate.setActive(false);
    // Every truck gets the same arrow, coin pop and cameras, so whichever one is driven finds its
    // references set.
    for (CheckPoint* c : chains) {
        c->Arrow = arrow;
        c->Coinsanim = pop;
        c->CameraRotate = rotate;
        c->maincamera = main;
    }
}

} // namespace mh
