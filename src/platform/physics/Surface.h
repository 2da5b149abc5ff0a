#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace mh {

/// What the ground under a wheel is made of.
enum class SurfaceKind : std::uint8_t { Dirt, Grass, Rock, Mud, Water };
inline constexpr std::size_t kSurfaceKinds = 5;

/// The ground at one point: a weight per kind (summing to 1) and how deep water stands there.
struct SurfaceSample {
    std::array<float, kSurfaceKinds> weight{1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    float waterDepth = 0.0f; // metres of water above the ground; 0 on dry land

    float weightOf(SurfaceKind kind) const { return weight[static_cast<std::size_t>(kind)]; }
    static SurfaceSample only(SurfaceKind kind) {
        SurfaceSample s;
        s.weight.fill(0.0f);
        s.weight[static_cast<std::size_t>(kind)] = 1.0f;
        return s;
    }
};

/// What the ground is made of at a world position: a terrain's material map, read by the wheels
/// once per wheel and step, so it must be cheap and must not allocate.
class SurfaceMap {
public:
    virtual ~SurfaceMap() = default;
    virtual SurfaceSample sample(float x, float z) const = 0;
};

} // namespace mh
