#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string>

namespace mh {

/// The in-level pause menu: stops the level through the time scale; the back key toggles it,
/// and a window that loses focus or is minimised opens it, so the level waits for the player.
class pausemenu : public Behaviour {
    MH_COMPONENT(pausemenu)

    Ref<GameObject> ResumeMenuParent;
    Ref<GameObject> Pausemenu;
    Ref<GameObject> Mobilecontrols;

    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    /// "Pause", "Resume", "Retry" or "Home": each button passes its own name.
    void OnButtonClick(const std::string& ButtonName);

    const HandlerTable& handlers() const override;

private:
    /// Paused as by the back key: no advert, the controls left as they are.
    void pauseQuietly();
};

} // namespace mh
