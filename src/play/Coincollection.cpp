/*
 * Keeps a running coin total that each Coinsdisplay call raises by 100, shows when there is a
 * label, and stores under Levelcoins.
 */
#include "play/Coincollection.h"

#include "platform/store/Prefs.h"
#include "state/PrefKeys.h"

namespace mh {

Ref<Coincollection> Coincollection::instance;

void Coincollection::start() {
    // Only the member is zeroed; the stored value stays until the next Coinsdisplay overwrites it.
    coinscount = 0;
    instance = this;
}

void Coincollection::Coinsdisplay() {
    coinscount += 100;
    if (Coinstext) Coinstext->text = std::to_string(coinscount);
    Prefs::setInt(prefkeys::Levelcoins, coinscount);
}

const HandlerTable& Coincollection::handlers() const {
    static const HandlerTable table{{"Coinsdisplay", &Coincollection::Coinsdisplay}};
    return table;
}

} // namespace mh
