/*
 * Turns the mix of ground kinds under a wheel into one set of settings, using a process-wide table
 * that can be replaced. Water depth is applied last, on top of the averaged ground.
 */
#include "platform/vehicle/SurfaceTable.h"

#include <algorithm>

namespace mh {
namespace {

SurfaceTable& currentTable() {
    static SurfaceTable table;
    return table;
}

} // namespace

SurfaceTable::SurfaceTable() {
    kinds[std::size_t(SurfaceKind::Dirt)] = {1.0f, 0.015f, 0.0f, 0.0f};
    kinds[std::size_t(SurfaceKind::Grass)] = {0.8f, 0.03f, 0.02f, 0.0f};
    kinds[std::size_t(SurfaceKind::Rock)] = {1.05f, 0.012f, 0.0f, 0.0f};
    kinds[std::size_t(SurfaceKind::Mud)] = {0.5f, 0.12f, 0.18f, 0.01f};
    kinds[std::size_t(SurfaceKind::Water)] = {0.6f, 0.05f, 0.05f, 0.02f};
}

SurfaceSettings SurfaceTable::blend(const SurfaceSample& sample) const {
    SurfaceSettings mixed{0.0f, 0.0f, 0.0f, 0.0f};
    float total = 0.0f;
    for (std::size_t i = 0; i < kSurfaceKinds; ++i) {
        // Negative weights count as zero, and the weights need not add up to 1 because the sums
        // are divided by their total.
        const float w = std::max(0.0f, sample.weight[i]);
        mixed.grip += kinds[i].grip * w;
        mixed.rollingResistance += kinds[i].rollingResistance * w;
        mixed.sinking += kinds[i].sinking * w;
        mixed.drag += kinds[i].drag * w;
        total += w;
    }
    // With no weight at all the wheel gets plain dirt, which also avoids dividing by zero; water
    // depth is not applied then.
    if (total <= 0.0f) return kinds[std::size_t(SurfaceKind::Dirt)];
    mixed.grip /= total;
    mixed.rollingResistance /= total;
    mixed.sinking /= total;
    mixed.drag /= total;
    const float depth = std::max(0.0f, sample.waterDepth);
    if (depth > 0.0f) {
        // With the default loss, 0.5 m of water leaves 0.7 of the grip; from 1.25 m on, the floor
        // of 0.25 holds.
        mixed.grip *= std::max(0.25f, 1.0f - waterGripLoss * depth);
        mixed.drag += waterDrag * depth;
    }
    return mixed;
}

const SurfaceTable& SurfaceTable::current() {
    return currentTable();
}

void SurfaceTable::setCurrent(const SurfaceTable& table) {
    // Assigns into the same object, so references from current() stay valid and see the new
    // values.
    currentTable() = table;
}

} // namespace mh
