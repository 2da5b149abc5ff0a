#pragma once

namespace mh {

/// One wheel's geometry and suspension; the truck places four from its track and wheelbase.
struct WheelSettings {
    float radius = 0.55f;           // m
    float mass = 40.0f;             // kg, for the wheel's spin inertia
    float suspensionTravel = 0.35f; // m from full droop to full bump
    float stiffness = 60000.0f;     // N/m of the spring
    float damping = 7000.0f;        // N·s/m of the damper
};

} // namespace mh
