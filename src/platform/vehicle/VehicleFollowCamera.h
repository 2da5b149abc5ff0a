#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <glm/vec3.hpp>

namespace mh {

class TruckRecovery;

/// The vehicle package's follow camera: behind and above the player's truck (tagged "Vehicle")
/// in the physics tick, with a smoothed heading, a short ray that keeps it off the ground and
/// an optional lean into turns. Hills and walls between it and the truck pull it in; it keeps
/// above the water and out of the truck's body, and a truck put back on its wheels has it start
/// again behind it. A truck shown after the camera starts is picked up when it appears.
class VehicleFollowCamera : public Behaviour {
    MH_COMPONENT(VehicleFollowCamera)

    Ref<GameObject> target;
    float distance = 6.0f;
    float height = 2.5f;
    float targetUpOffset = 1.25f;
    float targetForwardOffset = 0.0f;
    float smoothing = 0.2f;           // smooth time of the heading, seconds
    float angleFollowStrength = 0.0f; // 0: no lean
    float angle = 0.0f;               // degrees between the target's heading and the line of sight
    glm::vec3 targetForward{0.0f};
    glm::vec3 targetForwardVelocity{0.0f};
    bool firstFrame = true;
    /// Takes distance and height from the player's CameraSettings at every step.
    bool takeSettings = false;

    void start() override;
    void onEnable() override;
    void fixedUpdate() override;

    /// The angle in degrees, -180 to 180, from v1 to v2 seen along n; the sign tells the side.
    static float AngleSigned(const glm::vec3& v1, const glm::vec3& v2, const glm::vec3& n);

protected:
    /// One follow step towards `target`; nothing without a target.
    void follow();

private:
    // The target's recovery and its count of put-backs at the last step.
    Ref<TruckRecovery> recoverySeen_;
    int recoveriesSeen_ = 0;
};

} // namespace mh
