/*
 * Builds the main menu in two halves: a 3D scene with a truck, its wheels, mud sprays and a
 * windmill, and the canvas with title, coin balance and buttons laid over it. MenuCarAnim is
 * handed the truck's parts and sounds, and Newmenuanim the pieces of the canvas. Sound and
 * quitting have behaviours of their own, which their buttons call directly. A behaviour has to be
 * added before the buttons bound to it, since they take its address.
 */
#include "menus/CoinBalanceLabel.h"
#include "menus/MenuCarAnim.h"
#include "menus/MenuFanRotate.h"
#include "menus/Newmenuanim.h"
#include "menus/QuitPrompt.h"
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
#include "platform/ui/ModalPanel.h"
#include "platform/ui/Text.h"
#include "scenes/RewardsPanel.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneMeshes.h"
#include "scenes/SceneShapes.h"
#include "scenes/UiBuilders.h"

#include <tuple>

namespace mh {
namespace {

// The turning object and the tyre mesh are separate, so WheelRotate can spin the parent while the
// mesh keeps its own placing.
GameObject& wheel(GameObject& parent, const char* name, glm::vec3 at) {
    GameObject& w = parent.addChild(name);
    w.transform().setLocalPosition(at);
    w.addComponent<WheelRotate>().speed = 9.0f;
    // The tyre lies on its side, so the wheel turns about its own x axis (the axle).
    meshPart(w, "Tyre", "wheel", glm::vec3(0.0f), glm::vec3(1.1f));
    return w;
}

// The mud truck of the menu and its show.
void buildScenery(Scene& scene) {
    GameObject& cam = scene.createObject("Main Camera");
    auto& camera = cam.addComponent<Camera>();
    camera.background = {0.62f, 0.72f, 0.8f, 1.0f};
    glm::vec3 eye{6.0f, 3.0f, 8.0f};
    // Aims the camera from the eye at a point 0.8 above the origin, where the truck stands; moving
    // the eye keeps the truck in view.
    cam.transform().setPositionAndRotation(eye, lookRotation(glm::vec3(0.0f, 0.8f, 0.0f) - eye));

    GameObject& ground = scene.createObject("Ground");
    // The slab is 0.2 thick and lowered by 0.1, so its top lies exactly at y 0.
    shape(ground, MeshShape::Kind::Box, {60.0f, 0.2f, 60.0f}, {0.36f, 0.25f, 0.14f, 1.0f},
          {0, -0.1f, 0});

    // Far enough to the left and back that its pole stays clear of the title.
    GameObject& fan = scene.createObject("Windmill");
    // The pole is 6 high and centred 3 above this origin, so its lowest 1.5 is sunk in the ground
    // and the hub sits 4.5 above it.
    fan.transform().setLocalPosition({-16.0f, -1.5f, -14.0f});
    shape(fan, MeshShape::Kind::Cylinder, {0.4f, 6.0f, 0.4f}, {0.8f, 0.8f, 0.78f, 1.0f},
          {0, 3.0f, 0});
    GameObject& blades = fan.addChild("Blades");
    blades.transform().setLocalPosition({0.0f, 6.0f, -0.3f});
    blades.addComponent<MenuFanRotate>().speed = 2.0f;
    // Three blades at 0, 120 and 240 degrees about the hub's y axis. Each box is 2.6 long and
    // shifted by half of that, 1.3, so it starts at the hub instead of being centred on it.
    for (int i = 0; i < 3; ++i) {
        GameObject& blade = blades.addChild("Blade");
        blade.transform().setLocalRotation(
            glm::angleAxis(glm::radians(120.0f * i), glm::vec3(0, 1, 0)));
        shape(blade, MeshShape::Kind::Box, {0.3f, 0.1f, 2.6f}, {0.92f, 0.92f, 0.9f, 1.0f},
              {0, 0, 1.3f});
    }

    GameObject& truck = scene.createObject("MenuTruck");
    auto& show = truck.addComponent<MenuCarAnim>();
    // Two sources share this object, so a lookup by type could not tell them apart; the show gets
    // a pointer to each instead. Only the engine sound is set to loop here.
    auto& mud = truck.addComponent<AudioSource>();
    mud.clip = "mud_rev";
    mud.loop = true;
    auto& music = truck.addComponent<AudioSource>();
    music.clip = "menu_music";
    music.channel = AudioSource::Channel::Music;
    show.Mudsound = &mud;
    show.mainBgSound = &music;

    GameObject& body = truck.addChild("CarBody");
    // The body's pivot is 1.1 up, and the meshes below are lowered by the same 1.1. The two
    // numbers have to change together, or the truck would float or sink.
    body.transform().setLocalPosition({0.0f, 1.1f, 0.0f});
    body.addComponent<Animator>().animation = "rev";
    // The shop's first truck, its origin on the ground under the rocking body.
    meshPart(body, "Paint", "truck0_body", {0.0f, -1.1f, 0.0f}, glm::vec3(1.0f), truckPaint(0));
    meshPart(body, "Trim", "truck0_trim", {0.0f, -1.1f, 0.0f});
    show.CarBody = &body;
    // The wheels are children of the truck, not of CarBody, so they stay on the ground while the
    // body rocks.
    show.Wheel1 = &wheel(truck, "Wheel1", {-1.25f, 0.55f, 1.6f});
    show.Wheel2 = &wheel(truck, "Wheel2", {1.25f, 0.55f, 1.6f});
    show.Wheel3 = &wheel(truck, "Wheel3", {-1.25f, 0.55f, -1.6f});
    show.Wheel4 = &wheel(truck, "Wheel4", {1.25f, 0.55f, -1.6f});
    // Each tuple carries a pointer to the field of the show it fills, so the assignment at the end
    // of the loop reaches `show` even though the tuple is a copy. The sprays share the x of the
    // wheels and sit at z -2.3, just behind the rear pair at -1.6.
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

    GameObject& title = uib::image(canvas, "Tittle", "logo", {0, 360}, {1020, 240});
    uib::title(title, "Name", "MUDHAUL", {0, 32}, {900, 160}, 130, uib::tone::accent);
    uib::text(title, "Tagline", "off-road trucks in the mud", {0, -72}, {900, 50}, 36);
    menu.Tittle = &title;

    GameObject& coins =
        uib::onSide(uib::panel(canvas, "coins", {-740, 470}, {380, 100}, uib::tone::panel));
    uib::image(coins, "CoinIcon", "coin", {-135, 0}, {76, 76});
    menu.TotalSCore = uib::text(coins, "TotalSCore", "0", {40, 0}, {260, 80}, 52, uib::tone::gold)
                          .getComponent<Text>();
    menu.coins = &coins;
    // Shares the text Newmenuanim holds, so this has to come after TotalSCore is set.
    coins.addComponent<CoinBalanceLabel>().label = menu.TotalSCore;

    GameObject& sound = uib::onSide(uib::box(canvas, "sound", {850, 470}, {120, 120}));
    auto& toggle = sound.addComponent<SoundOnOffCanvas>();
    toggle.onTexture = "sound_on";
    toggle.OffTexture = "sound_off";
    // The icon itself shows whether sound is on.
    GameObject& soundButton = uib::colorButton(sound, "Soundon", "", {0, 0}, {120, 120},
                                               uib::tone::info, &toggle, "Musicon");
    // The field takes the icon's Image, not the button's, so a change of texture leaves the
    // button's background as it is.
    toggle.Soundon =
        uib::image(soundButton, "Icon", "sound_on", {0, 0}, {84, 84}).getComponent<Image>();
    menu.sound = &sound;

    // One behaviour answers the settings button, the quit button and both answers of the prompt,
    // so it is made before any of them.
    auto& quit = canvas.addComponent<QuitPrompt>();
    GameObject& settings = uib::onSide(uib::colorButton(
        canvas, "Settingsbtn", "", {700, 470}, {120, 120}, uib::tone::info, &quit, "Settingsbtn"));
    uib::image(settings, "Icon", "gear", {0, 0}, {84, 84});
    uib::colorButton(canvas, "Quitbtn", "QUIT", {0, -470}, {260, 90}, uib::tone::back, &quit,
                     "Quitbtn");
    // Above the rewards panel too: the question covers whatever the menu shows.
    GameObject& top = uib::canvas(scene, "QuitCanvas", uib::kModalLayer + 10);
    GameObject& prompt = uib::fullPanel(top, "Prompt", uib::tone::dim);
    GameObject& card = uib::panel(prompt, "Card", {0, 0}, {900, 420}, uib::tone::panel);
    uib::title(card, "Question", "Quit the game?", {0, 90}, {820, 120}, 80, uib::tone::accent);
    uib::colorButton(card, "Yes", "QUIT", {-180, -100}, {300, 120}, uib::tone::back, &quit, "Yes");
    GameObject& stay =
        uib::colorButton(card, "No", "STAY", {180, -100}, {300, 120}, uib::tone::go, &quit, "No");
    // STAY is named as the panel's back button, so backing out of the question is the answer that
    // keeps the game open.
    prompt.addComponent<ModalPanel>().backButton = stay.getComponent<Button>();
    quit.Prompt = &prompt;

    menu.play = &uib::colorButton(canvas, "play", "PLAY", {0, -300}, {460, 160}, uib::tone::go,
                                  &menu, "Playbtn");
    // Relies on colorButton() naming its caption object "Text"; neither lookup is tested for null,
    // so that name has to hold.
    menu.play->findChild("Text")->getComponent<Text>()->fontSize = 80;
    menu.reward = &uib::onSide(uib::colorButton(canvas, "reward", "REWARDS", {-730, -300},
                                                {320, 120}, uib::tone::accent, &menu, "Reward"));
    uib::onSide(uib::colorButton(canvas, "Freecoinsbtn", "FREE COINS", {-730, -450}, {320, 100},
                                 uib::tone::mud, &menu, "Freecoinsbtn"));
    menu.rateus = &uib::onSide(uib::colorButton(canvas, "rateus", "RATE US", {730, -300},
                                                {320, 120}, uib::tone::info, &menu, "Rateusbtn"));
    menu.Moregames = &uib::onSide(uib::colorButton(canvas, "Moregames", "MORE GAMES", {730, -450},
                                                   {320, 100}, uib::tone::mud, &menu, "Morebtn"));
    // The rewards panel goes on the menu's own canvas, which keeps it beneath the quit prompt's
    // separate one.
    menu.RewaedUi = &buildRewardsPanel(canvas);
}

} // namespace

// The two halves pass nothing to each other; they only add to the same scene.
void buildMenuScene(Scene& scene) {
    buildScenery(scene);
    buildMenuUi(scene);
}

} // namespace mh
