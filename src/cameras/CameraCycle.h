#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace mh {

class VehicleFollowCamera;
class SmooothCameraold;
class OrbitAroundCamera;

/// The camera key (bound as "camera": C, or the gamepad's Back) steps the view through the
/// follow camera, the old-style follow camera and the orbit around the truck; exactly one of
/// the three is enabled at a time.
class CameraCycle : public Behaviour {
    MH_COMPONENT(CameraCycle)

    enum class Mode { Follow, OldFollow, Orbit };

    Ref<VehicleFollowCamera> follow;
    Ref<SmooothCameraold> oldFollow;
    Ref<OrbitAroundCamera> orbit;

    Mode mode() const { return mode_; }
    /// Switches to `mode`, handing it the truck the active camera follows.
    void show(Mode mode);

    void start() override;
    void update() override;

private:
    Mode mode_ = Mode::Follow;
};

} // namespace mh
