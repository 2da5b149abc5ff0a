#pragma once

namespace mh {

/// How strongly the camera shakes in play: 1 as the presets are made, 0 not at all (some
/// players get motion sick). The settings screen writes it; it applies from the next frame.
struct ShakeSettings {
    float strength = 1.0f; // 0..1

    static ShakeSettings& current();
    /// The strength as a factor, 0..1 (anything not a number counts as off).
    float factor() const { return strength > 0.0f ? (strength < 1.0f ? strength : 1.0f) : 0.0f; }
};

} // namespace mh
