/*
 * Maps one snapshot of engine and wheels to volumes and pitches, keeping no state between calls.
 * The engine part depends on rpm and load alone; the tyre part sums up to a quarter from each of
 * the four wheels, so a sound is full only when all wheels make it.
 */
#include "platform/vehicle/TruckSoundLevels.h"

#include <algorithm>
#include <cmath>

namespace mh {
namespace {
float unit(float v) {
    return v > 0.0f ? std::min(v, 1.0f) : 0.0f;
} // NaN reads 0
} // namespace

TruckSoundLevels truckSoundLevels(const TruckSoundInput& in) {
    TruckSoundLevels out;
    // The fallback of 1 keeps the division below valid when the rpm range is empty or reversed.
    const float span = in.maxRpm > in.idleRpm ? in.maxRpm - in.idleRpm : 1.0f;
    const float revs = unit((in.rpm - in.idleRpm) / span);
    const float load = unit(in.load);
    // 2200 rpm gives pitch 2; 4300 would give 3.9 and is held at 3.5. A NaN rpm passes through max
    // and clamp, hence the check that follows.
    out.enginePitch = std::clamp(std::max(in.rpm, in.idleRpm) / kEngineClipRpm, 0.5f, 3.5f);
    if (!std::isfinite(out.enginePitch)) out.enginePitch = 1.0f;
    out.idleVolume = 0.45f + 0.25f * (1.0f - load) * (1.0f - revs);
    out.loadVolume = load * (0.35f + 0.55f * revs);

    const float moving = unit(std::abs(in.speed) / 6.0f);
    float skid = 0.0f, mud = 0.0f, water = 0.0f, churn = 0.0f;
    for (const WheelState& w : in.wheels) {
        const float spin = std::abs(w.angularVelocity);
        // Counted before the contact test, so a wheel over water adds its share even when it is
        // not touching the ground.
        if (w.surface == SurfaceKind::Water) water += 0.25f;
        if (!w.contact) continue;
        if (w.surface == SurfaceKind::Mud) {
            mud += 0.25f * unit(spin / 12.0f);
            churn += 0.25f * unit(spin / 30.0f);
        } else if (w.surface != SurfaceKind::Water) {
            // Slip past what a rolling tyre does, forwards (spinning, locked) or sideways.
            const float slide = unit((std::abs(w.slipRatio) - 0.15f) / 0.5f) +
                                unit((std::abs(w.slipAngle) - 6.0f) / 20.0f);
            // The larger of the two speeds counts: a locked wheel has no spin but the truck moves,
            // while a wheel spinning at a standstill has only its spin.
            skid += 0.25f * unit(slide) * std::max(moving, unit(spin / 20.0f));
        }
    }
    out.skidVolume = unit(skid);
    out.mudVolume = unit(mud);
    out.mudPitch = 0.8f + 0.5f * churn;
    out.waterVolume = unit(water) * moving;
    return out;
}

} // namespace mh
