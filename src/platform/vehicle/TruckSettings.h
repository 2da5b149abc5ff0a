#pragma once

#include "platform/vehicle/EngineSettings.h"
#include "platform/vehicle/TransmissionSettings.h"
#include "platform/vehicle/TyreSettings.h"
#include "platform/vehicle/WheelSettings.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace mh {

/// Which wheels the engine drives.
enum class DriveLayout { RearWheels, AllWheels };

/// Everything that makes one truck what it is; one entry of data/trucks.json. The truck object's
/// origin is the ground under the middle of the truck at rest, +z forward.
struct TruckSettings {
    std::string name = "Truck";
    glm::vec3 bodySize{2.3f, 1.0f, 5.0f}; // m: width, height and length of the body box
    float groundClearance = 0.6f;         // m from the ground to the underside of the body
    float mass = 1800.0f;                 // kg, wheels included
    float centerOfMassHeight = 0.75f;     // m above the ground at rest
    float wheelbase = 3.4f;               // m between the front and the rear axle
    float track = 2.3f;                   // m between the left and the right wheel
    EngineSettings engine;
    TransmissionSettings transmission;
    WheelSettings wheel;
    TyreSettings tyre;
    DriveLayout drive = DriveLayout::RearWheels;
    float brakeTorque = 3000.0f;      // Nm per wheel at full pedal
    float frontBrakeShare = 0.6f;     // fraction of the braking done by the front axle
    float handbrakeTorque = 4000.0f;  // Nm per rear wheel
    float maxSteerAngle = 34.0f;      // degrees of the front wheels at a standstill
    float highSpeedSteerAngle = 8.0f; // degrees left at steerFadeSpeed and above
    float steerFadeSpeed = 30.0f;     // m/s
    float steerRate = 120.0f;         // degrees per second the wheels turn toward the wanted lock
    float antiRoll = 12000.0f;        // N per m of difference in compression across an axle
    float dragArea = 2.2f;            // m², drag coefficient times frontal area
    int price = 0;                    // coins in the shop
    glm::vec4 paint{0.8f, 0.2f, 0.1f, 1.0f};
};

} // namespace mh
