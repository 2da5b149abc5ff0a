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

const HandlerTable& CoinsOff::handlers() const {
    static const HandlerTable table{{"Calltooff", &CoinsOff::Calltooff}};
    return table;
}

} // namespace mh
