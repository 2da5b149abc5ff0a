/*
 * Chooses the advert's words and picture in two steps: read() gathers the scene, stored progress,
 * coins, trucks and control names into a State, and compose() picks from that State alone. Outside
 * play it offers the cheapest truck still to be bought for coins; in play, or when there is no
 * such truck, it gives a tip for the mode.
 */
#include "app/HouseAdvertMessage.h"

#include "menus/TruckOwnership.h"
#include "platform/core/Engine.h"
#include "platform/input/InputBindings.h"
#include "platform/store/Prefs.h"
#include "play/TimeManager.h"
#include "scenes/ShippedTrucks.h"
#include "state/Loading.h"
#include "state/PrefKeys.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

namespace mh {
namespace {

constexpr const char* kCheckpointPay = "Every checkpoint pays 100 coins, twice that at the finish.";

/// The first control bound, or empty.
std::string controlName(const Binding& b) {
    // The order is the preference: key, then alternative key, then pad. When all are empty, tip()
    // leaves its control hint out.
    for (const std::string* c : {&b.key, &b.altKey, &b.pad})
        if (!c->empty()) return *c;
    return {};
}

// Each byte goes through unsigned char because toupper is undefined for negative char values.
std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string clock(float seconds) {
    // Rounds to whole seconds and stops at zero: 89.6 gives 90, shown as 1:30, and -5 gives 0:00.
    const int whole = std::max(0, static_cast<int>(std::lround(seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

bool inPlay(const std::string& scene) {
    for (const char* play : {"CarrerMode", "MainLevel", "RaceMode", "FreeMode", "LevelFail"})
        if (scene == play) return true;
    return false;
}

HouseAdvertMessage tip(const HouseAdvertMessage::State& s) {
    // The scene says the mode where it can (free roam leaves the stored mode as it was).
    const bool free = s.scene == "FreeMode";
    // A scene that names its mode wins over the stored one; elsewhere, as in MainLevel or
    // LevelFail, stored mode 2 means race and any other value career.
    const bool race = !free && (s.scene == "RaceMode" || (s.scene != "CarrerMode" && s.mode == 2));
    if (free) {
        const std::string key = s.handbrakeControl.empty() ? "" : " (" + s.handbrakeControl + ")";
        return {"FREE ROAM TIP", "NO CLOCK TO BEAT",
                "Drive where you like and pick up the checkpoints: the place to learn the "
                "handbrake" +
                    key + " in the bends.",
                "mode_free"};
    }
    if (race) {
        const std::string reset =
            s.resetControl.empty()
                ? ""
                : " On your roof? " + s.resetControl + " puts the truck back on its wheels.";
        return {"RACE TIP", "FIRST THERE WINS", "Follow the arrow to the destination." + reset,
                "mode_race"};
    }
    return {s.level >= 1 ? "LEVEL " + std::to_string(s.level) + " TIP" : "CAREER TIP",
            clock(s.levelSeconds) + " ON THE CLOCK",
            std::string(kCheckpointPay) + " Out of time? +60 SEC drives on.", "mode_career"};
}

std::optional<HouseAdvertMessage> nextTruck(const HouseAdvertMessage::State& s) {
    // An index rather than a price, because the picture's name is built from it; empty means no
    // truck qualifies.
    std::optional<std::size_t> next;
    for (std::size_t i = 0; i < s.trucks.size(); ++i) {
        const HouseAdvertMessage::Truck& t = s.trucks[i];
        if (t.available || !t.forCoins) continue;
        // Strictly less, so of two equal prices the earlier truck stays.
        if (!next || t.price < s.trucks[*next].price) next = i;
    }
    if (!next) return std::nullopt;
    const HouseAdvertMessage::Truck& t = s.trucks[*next];
    const std::string price = std::to_string(t.price) + " coins";
    // At a price of 5000, having 5000 coins gives the offer to buy, and having 3200 gives "1800
    // more to go".
    std::string body =
        s.coins >= t.price
            ? price + ", and you have " + std::to_string(s.coins) + ": buy it in the shop."
            : price + ": " + std::to_string(t.price - s.coins) + " more to go. " + kCheckpointPay;
    return HouseAdvertMessage{"NEXT TRUCK", upper(t.name), std::move(body),
                              "truck_" + std::to_string(*next)};
}

} // namespace

HouseAdvertMessage::State HouseAdvertMessage::read() {
    State s;
    // Without an engine the scene stays empty, which inPlay() counts as outside play.
    if (Engine* engine = Engine::tryCurrent()) s.scene = engine->activeSceneName();
    // During loading, the scene being opened decides the message, not the loading screen.
    if (s.scene == "Loading") s.scene = Loading::levelName;
    s.mode = Prefs::getInt(prefkeys::Selecttheme);
    s.level = Prefs::getInt(prefkeys::CarrerModeCurrentLevel);
    s.levelSeconds = TimeManager::limitFor(s.level);
    s.coins = Prefs::getInt(prefkeys::TotalMycoins);
    const TruckCatalog& catalog = shippedTrucks();
    for (int i = 0; i < catalog.count(); ++i)
        s.trucks.push_back({catalog.at(i).name, catalog.at(i).price, TruckOwnership::available(i),
                            TruckOwnership::soldForCoins(i)});
    s.resetControl = controlName(InputBindings::current().reset);
    s.handbrakeControl = controlName(InputBindings::current().handbrake);
    return s;
}

HouseAdvertMessage HouseAdvertMessage::compose(const State& state) {
    if (!inPlay(state.scene))
        if (auto truck = nextTruck(state)) return *truck;
    return tip(state);
}

} // namespace mh
