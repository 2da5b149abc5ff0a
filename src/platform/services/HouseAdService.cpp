/*
 * Shows the interstitial as an engine object that outlives scene changes, provided initialize()
 * has run and an engine exists.
 */
#include "platform/services/HouseAdService.h"

#include "platform/core/Engine.h"
#include "platform/services/InterstitialOverlay.h"

namespace mh {

void HouseAdService::showInterstitial() {
    Engine* engine = Engine::tryCurrent();
    if (!initialized_ || !engine) return;
    if (engine->findIncludingHidden(kOverlayName)) return; // one on screen is enough
    GameObject& overlay = engine->createObject(kOverlayName);
    engine->markSurvivesSceneChange(overlay);
    if (decorator_) decorator_(overlay);
    overlay.addComponent<InterstitialOverlay>();
    // Calls that return early above are not counted.
    ++shownCount_;
}

} // namespace mh
