#pragma once

namespace mh {

/// Where the player's follow camera sits behind the truck. The settings screen writes these and
/// the camera takes them at its next step.
struct CameraSettings {
    float distance = 9.0f; // m behind the truck
    float height = 3.8f;   // m above the truck's origin

    /// The settings of this run.
    static CameraSettings& current();
};

} // namespace mh
