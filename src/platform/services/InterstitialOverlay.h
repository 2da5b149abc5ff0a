#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// The house advert on screen: survives the scene change it covers and closes on its close
/// button, on Escape, or by itself after a while.
class InterstitialOverlay : public Behaviour {
    MH_COMPONENT(InterstitialOverlay)

    float closesAfterSeconds = 5.0f;

    void update() override;
    void Close();
    const HandlerTable& handlers() const override;

private:
    float shownFor_ = 0.0f;
};

} // namespace mh
