#pragma once

#include "platform/physics/Surface.h"
#include "platform/vehicle/SurfaceSettings.h"

#include <array>

namespace mh {

/// The settings of every surface kind, and of shallow water above them.
class SurfaceTable {
public:
    std::array<SurfaceSettings, kSurfaceKinds> kinds;
    /// Resisting force per newton of wheel load, per metre of water depth and m/s of speed.
    float waterDrag = 0.35f;
    /// Grip lost per metre of water depth (fraction, at most all of it but a floor).
    float waterGripLoss = 0.6f;

    /// Packed dirt, grass, rock, mud, water as the game ships them when no file says otherwise.
    SurfaceTable();
    /// The settings under a wheel: the kinds mixed by their weights, water on top.
    SurfaceSettings blend(const SurfaceSample& sample) const;

    static const SurfaceTable& current();
    static void setCurrent(const SurfaceTable& table);
};

} // namespace mh
