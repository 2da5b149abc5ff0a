/*
 * Maps each button name to a fixed scene opened through Loading, keeping no state.
 */
#include "results/menubtns.h"

#include "platform/core/Log.h"
#include "state/Loading.h"

namespace mh {

void menubtns::Play() {
    Loading::open("TruckSelection");
}

// Goes to the same scene as Play, so the truck is chosen again before the next level.
void menubtns::Next() {
    Loading::open("TruckSelection");
}

void menubtns::Retry() {
    Loading::open("MainLevel");
}

void menubtns::Home() {
    Loading::open("Menu");
}

// Writes a log line and stays on the current screen.
void menubtns::More() {
    Log::info("more...");
}

const HandlerTable& menubtns::handlers() const {
    static const HandlerTable table{{"Play", &menubtns::Play},
                                    {"Next", &menubtns::Next},
                                    {"Retry", &menubtns::Retry},
                                    {"Home", &menubtns::Home},
                                    {"More", &menubtns::More}};
    return table;
}

} // namespace mh
