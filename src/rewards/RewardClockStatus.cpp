/*
 * Maps the clock's two flags to one of three states each update, and touches the notice, its texts
 * and the daily window only when that state changes. A failed connection is tested before anything
 * else, so it outranks a clock that is also initialized.
 */
#include "rewards/RewardClockStatus.h"

namespace mh {

std::string RewardClockStatus::heading(bool initialized, bool connectionFailed) {
    if (connectionFailed) return "CLOCK OFFLINE";
    if (!initialized) return "ONE MOMENT";
    return {};
}

std::string RewardClockStatus::message(bool initialized, bool connectionFailed) {
    if (connectionFailed) return "No connection: rewards need the time from the web";
    if (!initialized) return "Waiting for the time service\u2026";
    return {};
}

void RewardClockStatus::update() {
    const DailyRewardsCore* c = clock.get();
    if (!c) return;
    const bool failed = c->isErrorConnect, known = c->isInitialized && !failed;
    const Shown now = failed ? Shown::Offline : known ? Shown::Known : Shown::Waiting;
    // Nothing is the starting value and matches no clock state, so the first update that has a
    // clock applies the layout.
    if (now == shown_) return;
    shown_ = now;
    if (Notice) Notice->setActive(!known);
    if (Heading) Heading->text = heading(c->isInitialized, failed);
    if (Status) Status->text = message(c->isInitialized, failed);
    if (GameObject* window = DailyWindow.get()) {
        const glm::vec2 at = known ? besideHourly : alone;
        const float z = window->transform().localPosition().z;
        window->transform().setLocalPosition({at.x, at.y, z});
    }
}

} // namespace mh
