#pragma once

#include "platform/vehicle/VehicleFollowCamera.h"

namespace mh {

/// Follows the race opponent (tagged "AI") with the vehicle package's follow step. The target
/// is picked once, on start; without an opponent it keeps the one set in the scene.
class NewSmoothfollowCamera : public VehicleFollowCamera {
    MH_COMPONENT(NewSmoothfollowCamera)

    void start() override;
    void fixedUpdate() override { follow(); }
};

} // namespace mh
