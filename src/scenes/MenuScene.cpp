#include "menus/MenuCarAnim.h"
#include "menus/MenuFanRotate.h"
#include "menus/Newmenuanim.h"
#include "menus/SoundOnOffCanvas.h"
#include "menus/WheelRotate.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshShape.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/RewardsPanel.h"
#include "scenes/SceneBuilders.h"
#include "scenes/UiBuilders.h"
#include "scenes/SceneShapes.h"

#include <tuple>

namespace mh {
namespace {

GameObject& wheel(GameObject& parent, const char* name, glm::vec3 at) {
    GameObject& w = parent.addChild(name);
    w.transform().setLocalPosition(at);
    w.addComponent<WheelRotate>().speed = 9.0f;
    // The tyre lies on its side, so the wheel turns about its own x axis (the axle).
    GameObject& tyre = w.addChild("Tyre");
    tyre.transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    shape(tyre, MeshShape::Kind::Cylinder, {1.1f, 0.5f, 1.1f}, {0.1f, 0.1f, 0.1f, 1.0f});
    shape(tyre, MeshShape::Kind::Box, {0.3f, 0.52f, 0.9f}, {0.45f, 0.45f, 0.45f, 1.0f});
    return w;
}

// The mud truck of the menu and its show.
void buildScenery(Scene& scene) {
    GameObject& cam = scene.createObject("Main Camera");
    auto& camera = cam.addComponent<Camera>();
    camera.background = {0.62f, 0.72f, 0.8f, 1.0f};
    glm::vec3 eye{6.0f, 3.0f, 8.0f};
    cam.transform().setPositionAndRotation(eye, lookRotation(glm::vec3(0.0f, 0.8f, 0.0f) - eye));

    GameObject& ground = scene.createObject("Ground");
    shape(ground, MeshShape::Kind::Box, {60.0f, 0.2f, 60.0f}, {0.36f, 0.25f, 0.14f, 1.0f},
          {0, -0.1f, 0});

    GameObject& fan = scene.createObject("Windmill");
    fan.transform().setLocalPosition({-9.0f, 0.0f, -6.0f});
    shape(fan, MeshShape::Kind::Cylinder, {0.4f, 6.0f, 0.4f}, {0.8f, 0.8f, 0.78f, 1.0f},
          {0, 3.0f, 0});
    GameObject& blades = fan.addChild("Blades");
    blades.transform().setLocalPosition({0.0f, 6.0f, -0.3f});
    blades.addComponent<MenuFanRotate>().speed = 2.0f;
    for (int i = 0; i < 3; ++i) {
        GameObject& blade = blades.addChild("Blade");
        blade.transform().setLocalRotation(
            glm::angleAxis(glm::radians(120.0f * i), glm::vec3(0, 1, 0)));
        shape(blade, MeshShape::Kind::Box, {0.3f, 0.1f, 2.6f}, {0.92f, 0.92f, 0.9f, 1.0f},
              {0, 0, 1.3f});
    }

    GameObject& truck = scene.createObject("MenuTruck");
    auto& show = truck.addComponent<MenuCarAnim>();
    auto& mud = truck.addComponent<AudioSource>();
    mud.clip = "mud_rev";
    mud.loop = true;
    auto& music = truck.addComponent<AudioSource>();
    music.clip = "menu_music";
    music.channel = AudioSource::Channel::Music;
    show.Mudsound = &mud;
    show.mainBgSound = &music;

    GameObject& body = truck.addChild("CarBody");
    body.transform().setLocalPosition({0.0f, 1.1f, 0.0f});
    body.addComponent<Animator>().animation = "rev";
    shape(body, MeshShape::Kind::Box, {2.3f, 0.7f, 4.8f}, {0.85f, 0.45f, 0.1f, 1.0f});
    shape(body, MeshShape::Kind::Box, {2.1f, 1.0f, 1.7f}, {0.85f, 0.45f, 0.1f, 1.0f},
          {0, 0.85f, 1.1f});
    shape(body, MeshShape::Kind::Box, {1.9f, 0.6f, 0.1f}, {0.2f, 0.3f, 0.4f, 1.0f},
          {0, 0.95f, 1.96f});
    show.CarBody = &body;
    show.Wheel1 = &wheel(truck, "Wheel1", {-1.25f, 0.55f, 1.6f});
    show.Wheel2 = &wheel(truck, "Wheel2", {1.25f, 0.55f, 1.6f});
    show.Wheel3 = &wheel(truck, "Wheel3", {-1.25f, 0.55f, -1.6f});
    show.Wheel4 = &wheel(truck, "Wheel4", {1.25f, 0.55f, -1.6f});
    for (auto [name, x, field] : {std::tuple{"Particle1", -1.25f, &show.Particle1},
                                  std::tuple{"Particle2", 1.25f, &show.Particle2}}) {
        GameObject& spray = truck.addChild(name);
        spray.transform().setLocalPosition({x, 0.3f, -2.3f});
        auto& p = spray.addComponent<ParticleSystem>();
        p.loop = true;
        *field = &p;
    }
}

void buildMenuUi(Scene& scene) {
    GameObject& canvas = uib::canvas(scene, "MenuCanvas");
    auto& menu = canvas.addComponent<Newmenuanim>();

    GameObject& title = uib::panel(canvas, "Tittle", {0, 360}, {980, 200}, uib::tone::panel);
    uib::text(title, "Name", "MUDHAUL", {0, 20}, {940, 140}, 130, uib::tone::accent);
    uib::text(title, "Tagline", "off-road trucks in the mud", {0, -70}, {940, 50}, 38);
    menu.Tittle = &title;

    GameObject& coins = uib::panel(canvas, "coins", {-740, 470}, {380, 100}, uib::tone::panel);
    uib::panel(coins, "CoinIcon", {-135, 0}, {70, 70}, uib::tone::gold);
    menu.TotalSCore = uib::text(coins, "TotalSCore", "0", {40, 0}, {260, 80}, 52, uib::tone::gold)
                          .getComponent<Text>();
    menu.coins = &coins;

    GameObject& sound = uib::box(canvas, "sound", {850, 470}, {120, 120});
    auto& toggle = sound.addComponent<SoundOnOffCanvas>();
    toggle.onTexture = "sound_on";
    toggle.OffTexture = "sound_off";
    GameObject& soundButton = uib::colorButton(sound, "Soundon", "SOUND", {0, 0}, {120, 120},
                                               uib::tone::info, &toggle, "Musicon");
    soundButton.findChild("Text")->getComponent<Text>()->fontSize = 26;
    toggle.Soundon = soundButton.getComponent<Image>();
    menu.sound = &sound;

    menu.play = &uib::colorButton(canvas, "play", "PLAY", {0, -300}, {460, 160}, uib::tone::go,
                                  &menu, "Playbtn");
    menu.play->findChild("Text")->getComponent<Text>()->fontSize = 80;
    menu.reward = &uib::colorButton(canvas, "reward", "REWARDS", {-730, -300}, {320, 120},
                                    uib::tone::accent, &menu, "Reward");
    uib::colorButton(canvas, "Freecoinsbtn", "FREE COINS", {-730, -450}, {320, 100}, uib::tone::mud,
                     &menu, "Freecoinsbtn");
    menu.rateus = &uib::colorButton(canvas, "rateus", "RATE US", {730, -300}, {320, 120},
                                    uib::tone::info, &menu, "Rateusbtn");
    menu.Moregames = &uib::colorButton(canvas, "Moregames", "MORE GAMES", {730, -450}, {320, 100},
                                       uib::tone::mud, &menu, "Morebtn");
    menu.RewaedUi = &buildRewardsPanel(canvas);
}

} // namespace

void buildMenuScene(Scene& scene) {
    buildScenery(scene);
    buildMenuUi(scene);
}

} // namespace mh
