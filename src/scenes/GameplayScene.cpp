/*
 * Builds the parts a driving level is put together from: effect templates, trucks, gates and
 * target chains, static props, cameras, and the driving screen with its timer, counters, pause
 * menu and health bar. Each builder creates objects, adds behaviours to them and fills in the
 * fields through which those behaviours reach one another. hud() has to run before the timer,
 * counter, pause and health builders, because they hang their boxes on the canvases it returns.
 * Buttons name their handler by string, so a handler renamed in a behaviour has to be renamed here
 * as well. Panels that stop play go on the modal canvas, above the HUD's own.
 */
#include "scenes/GameplayScene.h"

#include "cameras/SmooothCameraold.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ImpactSensor.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShape.h"
#include "platform/terrain/WheelTracks.h"
#include "platform/ui/AxisPad.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModalPanel.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/DriveGoals.h"
#include "platform/vehicle/Minimap.h"
#include "platform/vehicle/PlayerController.h"
#include "platform/vehicle/TrafficCar.h"
#include "platform/vehicle/Truck.h"
#include "platform/vehicle/TruckRecovery.h"
#include "platform/vehicle/TruckSound.h"
#include "platform/vehicle/VehicleFollowCamera.h"
#include "play/Coincollection.h"
#include "play/CoinsOff.h"
#include "play/GoalTrigger.h"
#include "play/LevelTargetmanager.h"
#include "play/LevelTargets.h"
#include "play/ParticleActivate.h"
#include "play/ParticleDestroy.h"
#include "play/PointAtNextTarget.h"
#include "play/TimeManager.h"
#include "play/TouchPads.h"
#include "play/pausemenu.h"
#include "play/playerHealthbar.h"
#include "scenes/GameplayShake.h"
#include "scenes/GameplaySound.h"
#include "scenes/SceneMeshes.h"
#include "scenes/SceneShapes.h"
#include "scenes/ShippedTrucks.h"
#include "scenes/UiBuilders.h"

#include <algorithm>
#include <array>

namespace mh::gameplay {
namespace {

// A help panel: narrow enough to stand clear of the pads at either side, low enough that two
// stacked ones fit between the HUD's top row and the line above the speedometer.
constexpr glm::vec2 kMessagePanelSize{1000, 270};

// The sphere, the two-second burst and ParticleDestroy sit on the same object, so a copy of the
// template carries all it needs. The burst is marked playOnAwake, which is why the holder passed
// in has to be inactive already.
GameObject& template_(GameObject& holder, std::string name, Color color, float size) {
    GameObject& t = holder.addChild(std::move(name));
    shape(t, MeshShape::Kind::Sphere, glm::vec3(size), color);
    auto& burst = t.addComponent<ParticleSystem>();
    burst.playOnAwake = true;
    burst.duration = 2.0f;
    t.addComponent<ParticleDestroy>();
    return t;
}

} // namespace

// The holder is switched off before the first template joins it, so no burst is ever added under
// an active parent. ParticleActivate sits on an object of its own, outside the holder, and so
// stays active.
void effects(Scene& scene) {
    GameObject& holder = scene.createObject("Templates");
    holder.setActive(false); // templates are copied, never shown themselves
    auto& fx = scene.createObject("ParticleActivate").addComponent<ParticleActivate>();
    GameObject& payout = template_(holder, "Particles", {1.0f, 0.84f, 0.25f, 0.8f}, 1.5f);
    meshPart(payout, "Coin", "coin", glm::vec3(0.0f), glm::vec3(1.2f)); // what a checkpoint pays
    fx.Particles = payout;
    fx.Finishparticle1 = template_(holder, "Finishparticle1", {0.3f, 0.9f, 0.4f, 0.8f}, 3.0f);
}

GameObject& startPoint(GameObject& parent, std::string name, const Pose& pose) {
    GameObject& p = parent.addChild(std::move(name));
    p.transform().setPosition(pose.position);
    // Only the heading is applied, about the vertical axis, so a start point always stands level.
    p.transform().setRotation(angleAxis(pose.yaw, {0, 1, 0}));
    return p;
}

namespace {

/// What a player drives for, in the order the levels reveal them.
std::vector<std::string> playerGoalTags() {
    std::vector<std::string> tags{"Checkpoint", "Target"};
    // Gives "Target1" to "Target10", so the list holds 14 tags in all. The names have to match
    // those targetChain() puts on its gates, or the goals would pass over them.
    for (int n = 1; n <= 10; ++n)
        tags.push_back("Target" + std::to_string(n));
    tags.insert(tags.end(), {"Finish", "Destination"});
    return tags;
}

} // namespace

// The index chooses the settings, the model and the paint together, so it has to be valid for
// shippedTrucks(). The truck comes back inactive and the caller has to show it.
GameObject& truck(Scene& scene, std::string name, int index, bool playerDriven) {
    GameObject& t = scene.createObject(std::move(name));
    t.setTag("Vehicle");
    // Switched off before any component goes on, so the truck is not active while it is only half
    // built.
    t.setActive(false);
    // Drivers first, so each physics step drives with the controls of that same step. The
    // autopilot stands by for scripts and the demo; it drives only when engaged.
    auto& goals = t.addComponent<DriveGoals>();
    // A truck without a player heads for "Destination" alone and passes over checkpoints and
    // targets.
    goals.goalTags = playerDriven ? playerGoalTags() : std::vector<std::string>{"Destination"};
    goals.nearestPathAsRoute = true;
    if (playerDriven) {
        t.addComponent<PlayerController>();
        t.addComponent<Autopilot>();
    }
    t.addComponent<Truck>().settings = shippedTrucks().at(index);
    t.addComponent<TruckRecovery>();
    t.addComponent<ImpactSensor>();
    t.addComponent<WheelTracks>();
    // An opponent is heard from where it drives; the player's own truck is always close.
    TruckSound::addTo(t, !playerDriven);
    // The model is shaped from the settings the Truck component holds by now, so this has to stay
    // below the line that adds and fills that component.
    truckModel(t, index, truckPaint(index), t.getComponent<Truck>()->settings);
    return t;
}

// Built by truck() with playerDriven false, so it has neither PlayerController nor Autopilot, and
// TrafficCar is added in their place. The tag "AI" then replaces the "Vehicle" set there, which
// keeps it apart from the player's truck in searches by tag. Like every truck from there, it comes
// back inactive.
GameObject& opponent(Scene& scene, std::string name, int index) {
    GameObject& t = truck(scene, std::move(name), index, false);
    t.setTag("AI");
    t.addComponent<TrafficCar>();
    // The tint is skipped when the model has no body to find; a body that is found has to carry a
    // MeshRenderer.
    if (GameObject* body = truckBody(t))
        body->getComponent<MeshRenderer>()->tint = Color{0.35f, 0.3f, 0.4f, 1};
    return t;
}

// `position` is the point on the ground under the gate, not its centre. The tag also decides the
// look: "Checkpoint" gets the arch, any other tag the posts and banner.
GameObject& gate(GameObject& parent, std::string name, std::string tag, const glm::vec3& position,
                 Color color, float width) {
    GameObject& g = parent.addChild(std::move(name));
    g.setTag(std::move(tag));
    // Half the volume's height of 5, so the trigger reaches from the ground to 5 above it. The
    // parts added below are placed from this raised origin, where the ground is at y -2.5.
    g.transform().setPosition(position + glm::vec3(0, 2.5f, 0));
    auto& volume = g.addComponent<BoxCollider>();
    volume.isTrigger = true;
    // Deep enough that no step of a fast truck skips it.
    volume.size = {width, 5, 4};
    // Every part of a truck that drives in is one arrival, which the goal's and the truck's
    // behaviours all answer.
    g.addComponent<GoalTrigger>();
    if (g.compareTag("Checkpoint")) {
        // The arch is 10 m across; wider gates scale it up with its feet kept on the ground.
        const float scale = width / 10.0f;
        // For the default width of 12 the scale is 1.2 and the lift 2.5 * 0.2 = 0.5. Feet 2.5
        // below the arch's origin grow to 3.0 below it, and the lift brings them back to the
        // ground at -2.5.
        meshPart(g, "Arch", "checkpoint_arch", {0, 2.5f * (scale - 1.0f), 0}, glm::vec3(scale),
                 color);
    } else {
        // The posts mark the two ends of the trigger: a width of 12 puts them at x -6 and 6. The
        // banner is stretched by the same width to span them.
        for (float side : {-0.5f, 0.5f})
            meshPart(g, "Post", "gate_post", {side * width, 0, 0}, glm::vec3(1.0f), color);
        meshPart(g, "Banner", "gate_banner", {0, 2.3f, 0}, {width, 1, 1}, color);
    }
    return g;
}

// The first gate is only tagged and marked on the map; each later one is also stored in the
// LevelTargets field of its number, so points[1] goes to rest[0], which is Target2. With three
// points and a finish, the finish lands in Target4.
void targetChain(GameObject& level, const std::vector<glm::vec3>& points,
                 const std::string& firstTag, GameObject* finish) {
    auto& chain = level.addComponent<LevelTargets>();
    auto& map = level.addChild("Minimap").addComponent<Minimap>();
    Ref<GameObject>* rest[] = {&chain.Target2, &chain.Target3, &chain.Target4,
                               &chain.Target5, &chain.Target6, &chain.Target7,
                               &chain.Target8, &chain.Target9, &chain.Target10};
    // A finish takes the place after the last target, so the last hit reveals it.
    const std::size_t room = finish ? 9 : 10;
    // With 12 points and a finish, room is 9: nine gates are built, the finish takes rest[8], the
    // Target10 field, and the warning reports 3 left out.
    const std::size_t count = std::min(points.size(), room);
    for (std::size_t i = 0; i < count; ++i) {
        // Only the tag of the first gate follows `firstTag`; its object is named "Target1"
        // regardless.
        std::string tag = i == 0 ? firstTag : "Target" + std::to_string(i + 1);
        GameObject& t =
            gate(level, "Target" + std::to_string(i + 1), tag, points[i], paint::target, 10.0f);
        map.marked.emplace_back(t);
        if (i > 0) *rest[i - 1] = t;
    }
    // The test on count keeps the unsigned `count - 1` from wrapping round. With no points the
    // finish is neither linked into the chain nor marked on the map.
    if (finish && count > 0) {
        *rest[count - 1] = *finish;
        map.marked.emplace_back(*finish);
    }
    if (points.size() > room)
        Log::warning("A target chain holds " + std::to_string(room) + " targets; " +
                     std::to_string(points.size() - room) + " more are left out.");
}

// The listener is added beside the handler the button already has, so both answer a click. It
// holds the panel by Ref and tests it at each click, and a `button` object without a Button is
// left alone.
void closesPanel(GameObject& button, GameObject& panel) {
    if (auto* b = button.getComponent<Button>())
        b->onClick.addListener([target = Ref<GameObject>(panel)] {
            if (target) target->setActive(false);
        });
}

void props(GameObject& parent, const DataReader& reader, const nlohmann::json& level,
           const std::string& where) {
    const auto& list = reader.list(level, "props");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Names the entry in the reader's messages: with `where` as "level3", the first prop is
        // "level3.props[0]".
        const std::string at = where + ".props[" + std::to_string(i) + "]";
        auto position = reader.point(list[i], "position", at);
        auto size = reader.extent(list[i], "size", at);
        // An entry whose position or size can't be read is passed over, and the rest of the list
        // is still built.
        if (!position || !size) continue;
        GameObject& p = parent.addChild("Prop");
        p.transform().setPosition(*position);
        // Of the pose read here only the yaw is used, so a prop can be turned but never tilted.
        p.transform().setRotation(angleAxis(reader.pose(list[i], {}, at).yaw, {0, 1, 0}));
        // A negative size is taken as its positive: {-4, 1, 6} builds the same box as {4, 1, 6}.
        rampProp(p, glm::abs(*size));
    }
}

// Only FollowTruck brings the shake and the driving sound with it; a Fixed or OldFollowTruck
// camera gets neither here. No rotation is set, so a fixed camera that has to look somewhere must
// be turned by the caller.
GameObject& camera(Scene& scene, std::string name, const glm::vec3& position, CameraRig rig) {
    GameObject& c = scene.createObject(std::move(name));
    c.transform().setPosition(position);
    c.addComponent<Camera>();
    switch (rig) {
    case CameraRig::Fixed:
        break;
    case CameraRig::FollowTruck:
        cameraCycle(c);
        cameraShake(scene, c);
        drivingSound(scene, c);
        break;
    case CameraRig::OldFollowTruck:
        c.addComponent<SmooothCameraold>();
        break;
    }
    return c;
}

GameObject& guideArrow(GameObject& camera) {
    GameObject& arrow = camera.addChild("Arrow");
    // Above the truck, which the follow camera keeps in the lower middle of the view.
    arrow.transform().setLocalPosition({0, 0.9f, 6});
    arrow.addComponent<PointAtNextTarget>();
    // The cone hangs on a child so that its fixed tilt stays apart from the rotation of the arrow
    // object, which carries PointAtNextTarget.
    GameObject& pointer = arrow.addChild("Pointer");
    pointer.transform().setLocalRotation(angleAxis(90.0f, {1, 0, 0})); // the cone's tip along +z
    shape(pointer, MeshShape::Kind::Cone, {0.5f, 1.2f, 0.5f}, paint::checkpoint);
    return arrow;
}

Hud hud(Scene& scene) {
    Hud h;
    h.canvas = &uib::canvas(scene, "Canvas");
    GameObject& controls = uib::group(*h.canvas, "Mobilecontrols");
    auto& touchPads = controls.addComponent<TouchPads>();
    const Color pad{1, 1, 1, 0.35f};
    struct Pad {
        const char* name;
        const char* caption;
        glm::vec2 position, size;
        const char* axis;
        float value;
    };
    // Opposite pads share an axis and differ in sign, so Left gives "Horizontal" -1 and Right
    // gives +1. The Right pad ends at x -540 and the Brake pad begins at 540, which leaves the
    // 1060-wide hint line below 10 units clear on each side.
    for (const Pad& p : {Pad{"Left", "<", {-820, -400}, {160, 160}, "Horizontal", -1.0f},
                         Pad{"Right", ">", {-620, -400}, {160, 160}, "Horizontal", 1.0f},
                         Pad{"Brake", "BRAKE", {620, -400}, {160, 160}, "Vertical", -1.0f},
                         Pad{"Accelerate", "GAS", {820, -400}, {160, 200}, "Vertical", 1.0f}}) {
        GameObject& button =
            uib::inCorner(uib::colorButton(controls, p.name, p.caption, p.position, p.size, pad));
        auto& axisPad = button.addComponent<AxisPad>();
        axisPad.axis = p.axis;
        axisPad.value = p.value;
        touchPads.pads.emplace_back(button);
    }
    h.mobilecontrols = &controls;
    h.modal = &uib::canvas(scene, "ModalCanvas", uib::kModalLayer);
    h.readout = &drivingReadout(*h.canvas);
    // Just above the speedometer, between the pads: room for two lines.
    uib::onTopOrBottom(controlHints(*h.canvas, {0, -358}, {1060, 58}, 22));
    return h;
}

GameObject& messagePanel(GameObject& parent, std::string name, const std::string& text,
                         std::string buttonName, std::string caption, Behaviour* target,
                         std::string handler, bool controls) {
    GameObject& panel =
        uib::panel(parent, std::move(name), {0, 40}, kMessagePanelSize, uib::tone::panel);
    // Both layouts have to fit the panel's height of 270, from -135 to 135. With controls, the
    // message spans y 22 to 122, the hints -40 to 20 and the button -130 to -54; without them the
    // message alone spans -47 to 123.
    if (controls) {
        uib::text(panel, "Message", text, {0, 72}, {940, 100}, 40);
        controlHints(panel, {0, -10}, {940, 60}, 24);
    } else {
        // Room for four lines of a level's brief.
        uib::text(panel, "Message", text, {0, 38}, {940, 170}, 34);
    }
    uib::colorButton(panel, std::move(buttonName), std::move(caption), {0, -92}, {280, 76},
                     uib::tone::go, target, std::move(handler));
    return panel;
}

void timer(Scene& scene, const Hud& h) {
    auto& t = scene.createObject("TimeManager").addComponent<TimeManager>();
    GameObject& box =
        uib::onTopOrBottom(uib::panel(*h.canvas, "Timer", {0, kTopRow}, {300, 84}, uib::tone::dim));
    t.TimerText = uib::text(box, "TimerText", "00:00", {0, 0}, {280, 80}, 60).getComponent<Text>();
    t.Mobilecontrols = h.mobilecontrols;

    GameObject& panel = uib::panel(*h.modal, "levelfail", {0, 0}, {1100, 640}, uib::tone::panel);
    uib::text(panel, "Title", "TIME UP..!!", {0, 200}, {1000, 140}, 96, uib::tone::gold);
    uib::text(panel, "Offer", "Drive on with one more minute?", {0, 70}, {1000, 80}, 44);
    // The three answers are bound to the TimeManager made above, each by a handler named like its
    // button.
    uib::colorButton(panel, "ContinueBtn", "+60 SEC", {-330, -160}, {300, 130}, uib::tone::go, &t,
                     "ContinueBtn");
    uib::colorButton(panel, "Skipbtn", "SKIP", {0, -160}, {300, 130}, uib::tone::info, &t,
                     "Skipbtn");
    uib::colorButton(panel, "Nobtn", "NO", {330, -160}, {300, 130}, uib::tone::back, &t, "Nobtn");
    panel.addComponent<ModalPanel>(); // its three answers only: Esc does not pause over it
    // Hidden once it is complete; the `levelfail` field is the link by which TimeManager can show
    // it.
    panel.setActive(false);
    t.levelfail = panel;
}

GameObject& coinCounter(Scene& scene, const Hud& h) {
    GameObject& host = scene.createObject("Coincollection");
    auto& coins = host.addComponent<Coincollection>();
    GameObject& box =
        uib::inCorner(uib::panel(*h.canvas, "Coins", {560, kTopRow}, {300, 84}, uib::tone::dim));
    uib::image(box, "CoinIcon", "coin", {-105, 0}, {64, 64});
    coins.Coinstext = uib::text(box, "Coinstext", "0", {40, 0}, {200, 80}, 56, uib::tone::gold)
                          .getComponent<Text>();
    // Just under the counter it adds to.
    GameObject& pop = uib::inCorner(uib::text(*h.canvas, "Coinsanim", "+100", {560, kTopRow - 78},
                                              {300, 64}, 48, uib::tone::gold));
    pop.addComponent<CoinsOff>();
    // Starts hidden, and no field of Coincollection is given it, so the caller has to pass the
    // returned object to whatever shows it.
    pop.setActive(false);
    return pop;
}

// The box spans x -910 to -610 in the top row, clear of the timer at -150 to 150, the coins at 410
// to 710 and the pause button at 818 to 918.
void targetCounter(Scene& scene, const Hud& h) {
    auto& counter = scene.createObject("LevelTargetmanager").addComponent<LevelTargetmanager>();
    GameObject& box =
        uib::inCorner(uib::panel(*h.canvas, "Targets", {-760, kTopRow}, {300, 84}, uib::tone::dim));
    counter.CounterText =
        uib::text(box, "CounterText", "0/0", {0, 0}, {280, 80}, 56).getComponent<Text>();
}

// All four buttons call the one handler "OnButtonClick" and differ only in the string they pass:
// "Pause", "Resume", "Retry" or "Home". Changing one of these strings changes what the behaviour
// is told.
void pauseMenu(Scene& scene, const Hud& h) {
    auto& menu = scene.createObject("pausemenu").addComponent<pausemenu>();
    GameObject& holder =
        uib::inCorner(uib::box(*h.canvas, "Pausemenu", {868, kTopRow}, {100, 100}));
    GameObject& pause = uib::colorButton(holder, "Pause", "", {0, 0}, {100, 100}, uib::tone::mud,
                                         &menu, "OnButtonClick", std::string("Pause"));
    uib::image(pause, "Icon", "pause", {0, 0}, {64, 64});
    // The field gets the whole box, so hiding it takes the button and its icon away together.
    menu.Pausemenu = holder;
    menu.Mobilecontrols = h.mobilecontrols;

    GameObject& panel = uib::fullPanel(*h.modal, "ResumeMenuParent", uib::tone::dim);
    // A card of its own, so nothing of the level reads through the menu.
    GameObject& card = uib::panel(panel, "Card", {0, 30}, {700, 760}, uib::tone::panel);
    uib::title(card, "Title", "PAUSED", {0, 270}, {640, 140}, 100, uib::tone::gold);
    const std::array<const char*, 3> names{"Resume", "Retry", "Home"};
    const std::array<const char*, 3> captions{"RESUME", "RETRY", "HOME"};
    // The rows stand at y 70, -90 and -250; buttons 130 high in steps of 160 leave 30 between
    // them. The entry in `names` serves as both object name and handler argument, so the two
    // arrays have to keep the same order.
    for (std::size_t row = 0; row < names.size(); ++row)
        uib::colorButton(card, names[row], captions[row], {0, 70.0f - 160.0f * float(row)},
                         {420, 130}, row == 0 ? uib::tone::go : uib::tone::mud, &menu,
                         "OnButtonClick", std::string(names[row]));
    menu.ResumeMenuParent = panel;
}

// The behaviour lives on an object of its own, so hiding the bar's backing, and the bar with it,
// doesn't switch the behaviour off.
void healthBar(Scene& scene, const Hud& h) {
    auto& health = scene.createObject("playerHealthbar").addComponent<playerHealthbar>();
    GameObject& back =
        uib::onTopOrBottom(uib::panel(*h.canvas, "Health", {0, 405}, {420, 34}, uib::tone::dim));
    GameObject& bar = uib::fullPanel(back, "HealthBar", {0.85f, 0.2f, 0.15f, 1});
    health.HealthBar = bar.getComponent<Image>();
    // Nothing in play lowers health, so a bar that could only ever read full stays hidden; the
    // behaviour still opens "Fail" should health run out.
    back.setActive(false);
}

} // namespace mh::gameplay
