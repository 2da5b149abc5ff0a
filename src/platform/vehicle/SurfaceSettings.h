#pragma once

namespace mh {

/// How one kind of ground treats a wheel.
struct SurfaceSettings {
    float grip = 1.0f;                // times the tyre's grip
    float rollingResistance = 0.015f; // resisting force per newton of wheel load
    float sinking = 0.0f;             // m the wheel sinks below the surface
    /// Resisting force per newton of wheel load and m/s of wheel speed (mud that sucks back).
    float drag = 0.0f;
};

} // namespace mh
