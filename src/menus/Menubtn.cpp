/*
 * Sets up sound and the static `instance` on creation, slides the widgets in at start, and from
 * then on copies the stored balance into its text every frame. Because of that polling, a change
 * to the stored balance shows up by itself, with no refresh call.
 */
#include "menus/Menubtn.h"

#include "menus/MenuSound.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/SceneField.h"
#include "platform/ui/Tween.h"
#include "state/PrefKeys.h"

#include <string>

namespace mh {

Ref<Menubtn> Menubtn::instance;

void Menubtn::awake() {
    setUpMenuSound();
    // These two are snapshots taken once; the text shown comes from TotalMycoins in update().
    TotalCoins = Prefs::getInt(prefkeys::TotalCoins);
    RewardCoins = Prefs::getInt(prefkeys::MY_REWARD_KEY);
    instance = this;
}

void Menubtn::start() {
    // Each tween names where the widget starts, and it ends at its place in the layout. The title
    // drops from y 1500, play and more come from x 5500, and the reward from x -5500.
    if (GameObject* go = sceneField(title, *this, "title"))
        Tween::moveFrom(*go, {.y = 1500.0f, .delay = 0.75f, .easing = "spring", .local = true});
    if (GameObject* go = sceneField(play, *this, "play"))
        Tween::moveFrom(*go, {.x = 5500.0f, .delay = 0.65f, .easing = "spring", .local = true});
    if (GameObject* go = sceneField(more, *this, "more"))
        Tween::moveFrom(*go, {.x = 5500.0f, .delay = 0.95f, .easing = "spring", .local = true});
    if (GameObject* go = sceneField(coins, *this, "coins"))
        Tween::scaleFrom(*go,
                         {.x = 0.0f, .y = 0.0f, .delay = 0.75f, .easing = "spring", .local = true});
    if (GameObject* go = sceneField(reward, *this, "reward"))
        Tween::moveFrom(*go, {.x = -5500.0f, .delay = 0.55f, .easing = "spring", .local = true});
}

void Menubtn::update() {
    // Tests the reference directly and does nothing when it is empty, as this runs every frame.
    if (Text* t = TotalSCore.get()) t->text = std::to_string(Prefs::getInt(prefkeys::TotalMycoins));
}

void Menubtn::More() {
    Log::info("MOre.....");
}

void Menubtn::Reward() {
    if (GameObject* panel = sceneField(RewaedUi, *this, "RewaedUi")) panel->setActive(true);
}

const HandlerTable& Menubtn::handlers() const {
    static const HandlerTable table{{"More", &Menubtn::More},
                                    {"Reward", &Menubtn::Reward},
                                    {"LoadRewards", &Menubtn::LoadRewards}};
    return table;
}

} // namespace mh
