#include "platform/services/InterstitialOverlay.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace mh {

void InterstitialOverlay::update() {
    // Real time: a paused level (time scale 0) must not keep the advert up for ever.
    shownFor_ += Time::unscaledDeltaTime();
    if (shownFor_ >= closesAfterSeconds) Close();
}

void InterstitialOverlay::takePresses() {
    const bool back = takeBack();
    const bool confirm = takeConfirm();
    if (back || confirm) Close();
}

void InterstitialOverlay::Close() {
    Engine::current().destroy(gameObject());
}

const HandlerTable& InterstitialOverlay::handlers() const {
    static const HandlerTable table{{"Close", &InterstitialOverlay::Close}};
    return table;
}

} // namespace mh
