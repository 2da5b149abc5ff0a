#pragma once

#include <string>
#include <vector>

namespace mh {

/// What the house advert tells the player, chosen from the game's state as it shows: a tip for
/// the mode or the level about to be played, or, away from play, the next truck within reach and
/// its price. With no advert network this is the one thing worth the interruption.
struct HouseAdvertMessage {
    std::string kicker;   // a small line on top: what kind of message this is
    std::string headline; // the message in a few words
    std::string body;
    std::string picture; // a sprite

    /// The state the message is made from.
    struct Truck {
        std::string name;
        int price = 0;
        bool available = false; // may be driven now
        bool forCoins = true;   // sold in the shop
    };
    struct State {
        /// The scene under the advert; while the loader runs, the scene it opens.
        std::string scene;
        int mode = 0; // 1 career, 2 race, as the mode selection stored it
        int level = 1;
        float levelSeconds = 0.0f; // the career level's time limit
        int coins = 0;
        std::vector<Truck> trucks;
        /// Keys (or pad buttons) the tips name, as the player has them bound.
        std::string resetControl;
        std::string handbrakeControl;
    };

    /// The state as the game holds it now: the store, the loader's target, the bindings.
    static State read();
    static HouseAdvertMessage compose(const State& state);
};

} // namespace mh
