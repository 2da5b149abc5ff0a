#include "play/CoinsOff.h"

#include "platform/core/GameObject.h"

namespace mh {

void CoinsOff::start() {
    invoke("Calltooff", 0.75f);
}

void CoinsOff::Calltooff() {
    gameObject().setActive(false);
    // Delayed calls run on while the object is hidden, so this ticks for the object's life.
    invoke("Calltooff", 0.75f);
}

namespace {

// Built with the program, not at the first coin: that comes mid-drive, where frames allocate
// nothing.
const HandlerTable table{{"Calltooff", &CoinsOff::Calltooff}};

} // namespace

const HandlerTable& CoinsOff::handlers() const {
    return table;
}

} // namespace mh
