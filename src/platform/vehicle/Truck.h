#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/SurfaceSettings.h"
#include "platform/vehicle/TruckSettings.h"
#include "platform/vehicle/TruckState.h"
#include "platform/vehicle/VehicleInput.h"

#include <array>

namespace mh {

class GameObject;
class RigidBody;
class SurfaceTable;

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
    /// What one wheel's ray found this step, for the steps after the suspension.
    struct WheelContact {
        bool hit = false; // the tyre is on the ground (within the travel)
        glm::vec3 point{0.0f}, normal{0.0f, 1.0f, 0.0f};
        SurfaceSettings ground;   // the surfaces under the wheel, blended
        float compression = 0.0f; // m the spring is pressed in from full droop
    };
    /// The pedals as the wheels take them, 0..1: `drive` pushes the way the gear points,
    /// `brake` holds against it.
    struct Pedals {
        float drive = 0.0f;
        float brake = 0.0f;
    };
    /// What every tyre shares in one step.
    struct TyreStep {
        glm::vec3 up{0.0f}, forward{0.0f}; // the body's axes
        glm::vec3 steered{0.0f};           // where the front wheels point
        float brake = 0.0f;                // 0..1 of the service brake
        float dt = 0.0f;                   // s
    };

    glm::vec3 wheelMount(int index) const;
    int firstDrivenWheel() const;

    // One physics step, in the order fixedUpdate takes them.
    void steer(float forwardSpeed, float dt);
    Pedals pedals(float forwardSpeed);
    void selectDirection(float throttle, float brakePedal, float forwardSpeed);
    void castSuspension(const RigidBody& body);
    void suspendWheel(const RigidBody& body, const SurfaceTable& surfaces, int index,
                      glm::vec3 down);
    void shareAntiRoll();
    float driveTorque(float pedal, float dt);
    void tyres(RigidBody& body, float driveTorque, float brake, float dt);
    void oneTyre(RigidBody& body, int index, const TyreStep& step, float driveTorque);
    float gripGround(RigidBody& body, int index, const TyreStep& step, float friction, float omega,
                     float brakeTorque);
    void airDrag(RigidBody& body) const;
    void poseWheels();

    TruckState state_;
    std::array<WheelContact, kWheels> contacts_; // rebuilt by every step's suspension
    std::array<Ref<GameObject>, kWheels> wheelObjects_;
};

} // namespace mh
