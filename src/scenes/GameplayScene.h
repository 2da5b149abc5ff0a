#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Color.h"
#include "scenes/GameplayData.h"
#include "scenes/GameplayGround.h"

#include <string>
#include <vector>

namespace mh {
class Behaviour;
class DrivingReadout;
class Scene;
} // namespace mh

// Pieces the gameplay scenes share: ground, trucks, gates, cameras and the driving screen.
// Objects a behaviour's field refers to carry that field's name.
namespace mh::gameplay {

/// The effect templates (a checkpoint burst and a finish burst) under a hidden holder, and
/// the ParticleActivate object that holds them.
void effects(Scene& scene);
/// A start point object at the pose.
GameObject& startPoint(GameObject& parent, std::string name, const Pose& pose);

/// Truck `index` of the shop's five, tagged "Vehicle", hidden; the setups show one.
GameObject& truck(Scene& scene, std::string name, int index, bool playerDriven = true);
/// A race opponent: a truck tagged "AI" that a traffic car drives.
GameObject& opponent(Scene& scene, std::string name, int index);

/// A trigger volume standing on the ground, with two posts and a banner to see it by.
GameObject& gate(GameObject& parent, std::string name, std::string tag, const glm::vec3& position,
                 Color color, float width = 12.0f);
/// A chain of targets tagged `firstTag`, "Target2", … "Target10" with the LevelTargets that
/// reveals them one by one and a minimap marking them, under `level`. A `finish` ends the
/// chain: it stays hidden until the last target is hit (the chain then holds nine targets).
void targetChain(GameObject& level, const std::vector<glm::vec3>& points,
                 const std::string& firstTag, GameObject* finish = nullptr);
/// Static boxes (ramps, rocks, walls) listed under "props".
void props(GameObject& parent, const DataReader& reader, const nlohmann::json& level,
           const std::string& where);
/// How a gameplay camera moves: standing still, with the vehicle package's follow camera, or
/// with the older damped follow camera (which finds the truck when it is first shown).
enum class CameraRig { Fixed, FollowTruck, OldFollowTruck };
/// A camera placed at `position`, moved by `rig`.
GameObject& camera(Scene& scene, std::string name, const glm::vec3& position, CameraRig rig);

/// The guide arrow riding in front of a camera, turning toward the next checkpoint.
GameObject& guideArrow(GameObject& camera);

/// The centre line of the HUD's top row: its boxes stand 28 units below the top edge.
inline constexpr float kTopRow = 470.0f;

/// The driving screen's canvas and the controls group on it, whose pads are drawn for a touch
/// player only (TouchPads); `modal` is the canvas above it for the panels that stop play (time
/// up, pause), so nothing of the HUD or the help panels can ever cover their buttons. The HUD
/// shows speed and gear from the start; each piece holds to its edge or corner of the window.
struct Hud {
    GameObject* canvas = nullptr;
    GameObject* mobilecontrols = nullptr;
    GameObject* modal = nullptr;
    DrivingReadout* readout = nullptr;
};
Hud hud(Scene& scene);
/// The speed and gear box of the HUD (part of hud()).
DrivingReadout& drivingReadout(GameObject& canvas);
/// The race HUD's line telling how far the player leads or trails the opponent.
void raceGap(const Hud& hud);
/// A line naming the controls in force for the device in use (help panels and the HUD).
GameObject& controlHints(GameObject& parent, glm::vec2 position, glm::vec2 size, int fontSize);
/// A centred panel with a line of text, the controls in force (unless `controls` is false) and
/// one button bound to `handler` of `target`.
GameObject& messagePanel(GameObject& parent, std::string name, const std::string& text,
                         std::string buttonName, std::string caption, Behaviour* target,
                         std::string handler, bool controls = true);
/// Timer text, time-up panel with its three buttons, and the TimeManager object.
void timer(Scene& scene, const Hud& hud);
/// The coin counter and its pop-up; returns the pop-up.
GameObject& coinCounter(Scene& scene, const Hud& hud);
void targetCounter(Scene& scene, const Hud& hud);
void pauseMenu(Scene& scene, const Hud& hud);
void healthBar(Scene& scene, const Hud& hud);

/// A button of the panel that just hides the panel (help panels close by the scene's wiring).
void closesPanel(GameObject& button, GameObject& panel);

namespace paint {
inline constexpr Color checkpoint{1.0f, 0.84f, 0.2f, 1};
inline constexpr Color target{0.95f, 0.45f, 0.1f, 1};
inline constexpr Color finish{0.95f, 0.95f, 0.95f, 1};
inline constexpr Color destination{0.3f, 0.8f, 0.35f, 1};
} // namespace paint

} // namespace mh::gameplay
