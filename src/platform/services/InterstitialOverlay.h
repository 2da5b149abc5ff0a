#pragma once

#include "platform/input/PressLayer.h"

namespace mh {

/// The house advert on screen: survives the scene change it covers and closes on its close
/// button, on Esc, Enter or the pad's A or B, or by itself after a while. It lies over every
/// screen, so those presses close it and nothing else.
class InterstitialOverlay : public PressLayer {
    MH_COMPONENT(InterstitialOverlay)

    float closesAfterSeconds = 5.0f;

    void update() override;
    void Close();
    GameObject* pressFace() override { return &gameObject(); }
    void takePresses() override;
    bool modal() const override { return true; }
    const HandlerTable& handlers() const override;

private:
    float shownFor_ = 0.0f;
};

} // namespace mh
