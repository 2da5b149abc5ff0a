#pragma once

#include <vector>

namespace mh {

/// One key of a Curve. Tangents are slopes (value per unit of time) on each side of the key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// A keyframed curve: cubic Hermite between neighbouring keys, held at the first and last
/// key's value outside them. No keys evaluates to 0.
class Curve {
public:
    Curve() = default;
    /// Keys in any order; a key whose time is not a finite number is logged and left out.
    explicit Curve(std::vector<Keyframe> keys);

    /// A straight line: both tangents are the slope between the keys.
    static Curve linear(float t0, float v0, float t1, float v1);
    /// Flat (zero) tangents at both keys: starts and ends at rest.
    static Curve easeInOut(float t0, float v0, float t1, float v1);

    /// Adds a key in time order, after any keys at the same time.
    void addKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }

    float evaluate(float t) const;

private:
    std::vector<Keyframe> keys_; // sorted by time
};

} // namespace mh
