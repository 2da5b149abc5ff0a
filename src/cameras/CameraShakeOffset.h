#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// The shake camera for a camera that something else moves (a follow camera): once per frame
/// it takes the running shakes' offset and hands it to the camera's view, scaled by the
/// player's shake strength, leaving the camera's own pose alone.
class CameraShakeOffset : public Behaviour {
    MH_COMPONENT(CameraShakeOffset)

    void lateUpdate() override;
    void onDisable() override;
};

} // namespace mh
