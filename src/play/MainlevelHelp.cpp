/*
 * Chooses between the help panel and the driving controls on waking. On career level 1 the panel
 * shows and player control is held until Help releases it and swaps the two.
 */
#include "play/MainlevelHelp.h"

#include "platform/store/Prefs.h"
#include "platform/vehicle/PlayerControlGate.h"
#include "play/PlayHelpers.h"
#include "state/PrefKeys.h"

namespace mh {

void MainlevelHelp::awake() {
    const bool firstLevel = Prefs::getInt(prefkeys::CarrerModeCurrentLevel) == 1;
    play::setShown(help, firstLevel);
    play::setShown(mobilecontrols, !firstLevel);
    if (firstLevel) PlayerControlGate::hold(*this, PlayerControlGate::Reason::Help);
}

void MainlevelHelp::Help() {
    // Names the same owner and reason as the hold taken in awake.
    PlayerControlGate::release(*this, PlayerControlGate::Reason::Help);
    play::setShown(help, false);
    play::setShown(mobilecontrols, true);
}

const HandlerTable& MainlevelHelp::handlers() const {
    static const HandlerTable table{{"Help", &MainlevelHelp::Help}};
    return table;
}

} // namespace mh
