#include "platform/vehicle/Powertrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mh {
namespace {

constexpr float kRadPerSecondToRpm = 60.0f / (2.0f * std::numbers::pi_v<float>);

} // namespace

float Powertrain::ratio(const TransmissionSettings& box, int gear) {
    if (gear < 0) return -box.reverseRatio * box.finalDrive;
    if (gear == 0 || gear > int(box.gearRatios.size())) return 0.0f;
    return box.gearRatios[std::size_t(gear - 1)] * box.finalDrive;
}

float Powertrain::step(const TruckSettings& truck, TruckState& state, float pedal, float wheelSpeed,
                       float dt) {
    const EngineSettings& engine = truck.engine;
    const TransmissionSettings& box = truck.transmission;
    const int gears = int(box.gearRatios.size());
    if (gears == 0) {
        state.gear = 0;
        state.engineRpm = engine.idleRpm;
        return 0.0f;
    }
    state.gear = std::clamp(state.gear, -1, gears);
    const float throttle = std::clamp(pedal, 0.0f, 1.0f);
    auto wheelRpm = [&](int gear) {
        return std::abs(wheelSpeed * ratio(box, gear)) * kRadPerSecondToRpm;
    };
    // A torque converter: while the wheels crawl the engine runs up toward its stall speed
    // and the converter multiplies its torque.
    auto rpmIn = [&](int gear) {
        return std::max({engine.idleRpm, wheelRpm(gear), throttle * box.converterStallRpm});
    };
    state.engineRpm = rpmIn(state.gear);
    if (state.shiftTimer > 0.0f) {
        state.shiftTimer = std::max(0.0f, state.shiftTimer - dt);
        return 0.0f;
    }
    if (state.gear >= 1) {
        if (state.engineRpm > box.shiftUpRpm && state.gear < gears) {
            ++state.gear;
            state.shiftTimer = box.shiftTime;
            state.engineRpm = rpmIn(state.gear);
            return 0.0f;
        }
        // Only drop a gear where the lower one would not be shifted straight back up.
        if (state.gear > 1 && state.engineRpm < box.shiftDownRpm &&
            rpmIn(state.gear - 1) < box.shiftUpRpm * 0.9f) {
            --state.gear;
            state.shiftTimer = box.shiftTime * 0.5f;
            state.engineRpm = rpmIn(state.gear);
            return 0.0f;
        }
    }
    const float r = ratio(box, state.gear);
    const float coupling =
        std::clamp(wheelRpm(state.gear) / std::max(1.0f, box.converterStallRpm), 0.0f, 1.0f);
    const float gain =
        box.converterMultiplication + (1.0f - box.converterMultiplication) * coupling;
    float torque = throttle * engine.torqueAt(state.engineRpm) * gain * r * box.efficiency;
    // Off the throttle the engine holds the wheels back, harder the faster it spins, whichever
    // way the wheels turn (a truck rolling back down a hill in gear drags its engine too).
    const float braking = (1.0f - throttle) * engine.brakingTorque *
                          (state.engineRpm / std::max(1.0f, engine.maxRpm)) * std::abs(r);
    if (wheelSpeed != 0.0f) torque -= std::copysign(braking, wheelSpeed);
    return torque;
}

} // namespace mh
