#pragma once

namespace mh {

/// The tyre's grip: peak friction that falls to sliding friction past the peak slip.
struct TyreSettings {
    float grip = 1.0f;           // friction coefficient at the peak, on packed dirt
    float slidingGrip = 0.75f;   // fraction of the peak left once fully sliding
    float peakSlipRatio = 0.12f; // longitudinal slip at the peak
    float peakSlipAngle = 8.0f;  // degrees of lateral slip at the peak
};

} // namespace mh
