#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

#include <string>

namespace mh {

/// The sound toggle: stores "On" or "Off" under "Sound", applies it to the master volume and
/// shows it on the button's image. A fresh installation starts with sound on.
class SoundOnOffCanvas : public Behaviour {
    MH_COMPONENT(SoundOnOffCanvas)

    /// The toggle button's image.
    Ref<Image> Soundon;
    std::string onTexture;
    std::string OffTexture;

    void awake() override;
    void FirstTimeSoundOn();
    void CheckSound();
    void Musicon() { SwitchSound(); }
    void SwitchSound();

    const HandlerTable& handlers() const override;

private:
    void showSprite(const std::string& sprite);
};

} // namespace mh
