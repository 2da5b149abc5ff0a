/*
 * Keeps one process-wide list of holds, and the controls are open when no hold that counts is left
 * in it. Queries drop holds whose behaviour is gone before they look.
 */
#include "platform/vehicle/PlayerControlGate.h"

#include "platform/core/Ref.h"

#include <algorithm>
#include <vector>

namespace mh {
namespace {

struct Hold {
    Ref<Behaviour> by;
    PlayerControlGate::Reason reason;
};

std::vector<Hold>& holds() {
    static std::vector<Hold> list;
    return list;
}

// Holds of behaviours that are gone (their scene was left) no longer count.
bool anyLive(bool countHelp) {
    auto& list = holds();
    std::erase_if(list, [](const Hold& h) { return !h.by; });
    return std::any_of(list.begin(), list.end(), [&](const Hold& h) {
        return countHelp || h.reason != PlayerControlGate::Reason::Help;
    });
}

} // namespace

void PlayerControlGate::hold(const Behaviour& by, Reason reason) {
    // Removing an equal hold first keeps repeated calls from stacking, so one release is enough.
    // The same behaviour may still hold for several reasons, each released separately.
    release(by, reason);
    holds().push_back({const_cast<Behaviour*>(&by), reason});
}

void PlayerControlGate::release(const Behaviour& by, Reason reason) {
    std::erase_if(holds(), [&](const Hold& h) { return h.by.get() == &by && h.reason == reason; });
}

bool PlayerControlGate::open() {
    return !anyLive(true);
}
bool PlayerControlGate::openBehindHelp() {
    return !anyLive(false);
}
void PlayerControlGate::clear() {
    holds().clear();
}

} // namespace mh
