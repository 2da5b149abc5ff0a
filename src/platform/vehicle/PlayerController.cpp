/*
 * Each frame latches a reset press, and each physics step merges keyboard and pad axes into one
 * VehicleInput for the truck. Both check the gate, so a reset pressed while it is shut is not
 * latched.
 */
#include "platform/vehicle/PlayerController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/math/MathUtil.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/PlayerControlGate.h"
#include "platform/vehicle/Truck.h"

#include <algorithm>
#include <cmath>

namespace mh {
namespace {

// A stick or trigger reading with the dead zone taken out and the rest stretched to 0..1.
float live(float value, float deadZone) {
    const float magnitude = std::abs(value);
    if (magnitude <= deadZone) return 0.0f;
    // With a dead zone of 0.2, a reading of -0.6 becomes -0.5; output starts from 0 at the zone's
    // edge, without a jump.
    return std::copysign((magnitude - deadZone) / (1.0f - deadZone), value);
}

} // namespace

void PlayerController::update() {
    if (InputBindings::current().reset.pressed() && PlayerControlGate::open()) resetAsked_ = true;
}

void PlayerController::fixedUpdate() {
    auto* truck = gameObject().getComponent<Truck>();
    if (!truck) return;
    // Returning without touching the input keeps this from overwriting what the autopilot set.
    if (Autopilot::engaged() && gameObject().getComponent<Autopilot>()) return; // it drives
    if (!PlayerControlGate::open() || Time::timeScale() == 0.0f) {
        truck->input = {};
        // A press latched just before the hold must not fire once the controls open again.
        resetAsked_ = false;
        return;
    }
    const InputBindings& bindings = InputBindings::current();
    const float dead = bindings.stickDeadZone;
    const float vertical = Input::getAxis("Vertical");
    VehicleInput in;
    // Keyboard and stick add up, so the clamp keeps both together at full lock.
    in.steer =
        clamp(Input::getAxis("Horizontal") + live(Input::getAxis("Pad LeftX"), dead), -1.0f, 1.0f);
    in.throttle = clamp(std::max(vertical, 0.0f) + live(Input::getAxis("Pad RightTrigger"), dead),
                        0.0f, 1.0f);
    in.brake = clamp(std::max(-vertical, 0.0f) + live(Input::getAxis("Pad LeftTrigger"), dead),
                     0.0f, 1.0f);
    in.handbrake = bindings.handbrake.held();
    in.reset = resetAsked_;
    resetAsked_ = false;
    truck->input = in;
}

void PlayerController::onDisable() {
    if (auto* truck = gameObject().getComponent<Truck>()) truck->input = {};
    resetAsked_ = false;
}

} // namespace mh
