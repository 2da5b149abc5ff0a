#pragma once

#include <vector>

namespace mh {

/// The automatic gearbox and final drive.
struct TransmissionSettings {
    std::vector<float> gearRatios{4.2f, 2.5f, 1.6f, 1.1f, 0.85f}; // first gear upward
    float reverseRatio = 4.0f;    // magnitude; reverse turns the wheels backward
    float finalDrive = 4.1f;      // axle ratio, times every gear
    float shiftUpRpm = 3600.0f;   // rpm at which the box takes the next gear
    float shiftDownRpm = 1500.0f; // rpm below which it takes the one before
    float shiftTime = 0.3f;       // seconds without drive while a gear changes
    float efficiency = 0.9f;      // fraction of engine torque that reaches the wheels
    float converterStallRpm =
        2000.0f; // rpm the engine reaches at full throttle with the wheels held
    float converterMultiplication = 1.8f; // torque gain of the converter at a standstill
};

} // namespace mh
