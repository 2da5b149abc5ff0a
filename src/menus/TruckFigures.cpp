/*
 * Turns truck tunings into bar lengths in two passes. raw() works out one truck's figures; of()
 * collects them with the best of each figure, then divides by that best. A bar therefore depends
 * on the whole list, and adding a truck can shorten the others' bars.
 */
#include "menus/TruckFigures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mh {
namespace {

// A bar never reads empty: the slowest truck still moves.
constexpr float kFloor = 0.15f;
// All-wheel drive pulls through mud as if the truck stood this much higher.
constexpr float kAllWheelsMudFactor = 1.6f;

} // namespace

std::array<float, TruckFigures::kCount> TruckFigures::raw(const TruckSettings& t) {
    // The lower limits on radius, drive and mass keep zeros in the tuning from causing a division
    // by zero.
    const float radius = std::max(t.wheel.radius, 0.05f);
    const auto& box = t.transmission;
    const float top = box.gearRatios.empty() ? 1.0f : box.gearRatios.back();
    const float first = box.gearRatios.empty() ? 1.0f : box.gearRatios.front();
    const float drive = std::max(std::abs(top * box.finalDrive), 0.01f);
    // 3000 rpm, a 0.5 m wheel and a total ratio of 4 give 50 * 2π * 0.5 / 4, about 39 m/s.
    const float speed = t.engine.maxRpm / 60.0f * 2.0f * std::numbers::pi_v<float> * radius / drive;
    float peak = 0.0f;
    for (const auto& p : t.engine.torqueCurve)
        peak = std::max(peak, p.torque);
    const float pull =
        peak * first * box.finalDrive * box.efficiency / radius / std::max(t.mass, 1.0f);
    const float mud =
        t.groundClearance * (t.drive == DriveLayout::AllWheels ? kAllWheelsMudFactor : 1.0f);
    return {speed, pull, t.tyre.grip, mud};
}

std::vector<TruckFigures> TruckFigures::of(const std::vector<TruckSettings>& trucks) {
    std::vector<std::array<float, kCount>> raws;
    std::array<float, kCount> best{};
    for (const auto& t : trucks) {
        raws.push_back(raw(t));
        for (int f = 0; f < kCount; ++f)
            best[f] = std::max(best[f], raws.back()[f]);
    }
    std::vector<TruckFigures> out(trucks.size());
    for (std::size_t i = 0; i < trucks.size(); ++i)
        for (int f = 0; f < kCount; ++f) {
            const float share = best[f] > 0.0f ? raws[i][f] / best[f] : 0.0f;
            // NaN is replaced first because clamp would let it through. Mud figures of 0.4 and 0.3
            // give bars of 1 and 0.75.
            out[i].bars[f] = std::clamp(std::isfinite(share) ? share : 0.0f, kFloor, 1.0f);
        }
    return out;
}

} // namespace mh
