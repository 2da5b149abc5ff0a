#pragma once

#include "platform/vehicle/TruckState.h"

#include <array>

namespace mh {

/// What a truck is doing, as its sounds need it.
struct TruckSoundInput {
    float rpm = 0.0f;
    float idleRpm = 900.0f;
    float maxRpm = 4300.0f;
    float load = 0.0f;  // 0..1: how hard the engine is asked (throttle, smoothed)
    float speed = 0.0f; // m/s over the ground
    std::array<WheelState, 4> wheels{};
};

/// Volume (0..1) and pitch of each of a truck's sounds.
struct TruckSoundLevels {
    float enginePitch = 1.0f; // both engine layers
    float idleVolume = 0.0f;  // the smooth note, strongest off the throttle
    float loadVolume = 0.0f;  // the rasp under load
    float skidVolume = 0.0f;  // tyres sliding on firm ground
    float mudVolume = 0.0f;   // wheels churning mud
    float mudPitch = 1.0f;
    float waterVolume = 0.0f; // driving through water
};

/// The engine clips are made at this rpm: a pitch of 1 is this engine speed.
inline constexpr float kEngineClipRpm = 1100.0f;

/// The mix of a truck's sounds for one frame: the engine's pitch follows its rpm and its
/// colour the load; the tyres are heard where they slide, churn mud or run through water.
TruckSoundLevels truckSoundLevels(const TruckSoundInput& in);

} // namespace mh
