#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/TruckSettings.h"
#include "platform/vehicle/TruckState.h"
#include "platform/vehicle/VehicleInput.h"

#include <array>

namespace mh {

class GameObject;
class RigidBody;

/// A truck on four raycast wheels: a free rigid body (nothing locked) held up by a spring and a
/// damper per wheel, pushed by tyre forces under a friction circle, driven through an engine
/// and an automatic gearbox. It reads nothing but `input`; game code only shows, places and
/// freezes it (through its RigidBody). Missing body and body boxes are added when it wakes.
/// Child objects named "WheelFL", "WheelFR", "WheelRL" and "WheelRR" are posed as its wheels.
class Truck : public Behaviour {
    MH_COMPONENT(Truck)

    static constexpr int kWheels = 4; // front left, front right, rear left, rear right
    static constexpr std::array<const char*, kWheels> kWheelNames{"WheelFL", "WheelFR", "WheelRL",
                                                                  "WheelRR"};

    /// Read when the truck wakes (body, boxes) and at every step (everything else).
    TruckSettings settings;
    /// Written each step by the one controller that drives this truck.
    VehicleInput input;

    /// Forward speed in m/s (negative when reversing).
    float speed() const;
    float rpm() const { return state_.engineRpm; }
    /// -1 reverse, 0 neutral, 1.. forward.
    int gear() const { return state_.gear; }
    /// Wheel `index` (0..3, see kWheelNames); an index out of range reads the last wheel.
    const WheelState& wheel(int index) const;
    bool upsideDown() const;

    /// The live state with the body's pose and speed, to put back later with restoreState.
    TruckState saveState() const;
    void restoreState(const TruckState& state);

    void awake() override;
    void fixedUpdate() override;

private:
    glm::vec3 wheelMount(int index) const;
    void poseWheels();

    TruckState state_;
    std::array<Ref<GameObject>, kWheels> wheelObjects_;
};

} // namespace mh
