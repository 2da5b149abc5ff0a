/*
 * Emits particles from a truck's wheels in proportion to how much each one slips. Every update
 * first steps the shared ParticleCloud, then turns each wheel's slip into a rate, adds rate times
 * frame time to that wheel's owed_ count, and throws the whole bits in it. The fraction left over
 * waits for later frames, which keeps the rate independent of the frame rate until the cap on owed
 * bits is reached.
 */
#include "platform/vehicle/WheelSpray.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleCloud.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/Truck.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace mh {
namespace {

/// The colour a surface throws, before a little variation per bit.
Color debrisColor(SurfaceKind surface) {
    switch (surface) {
    case SurfaceKind::Mud:
        return {0.24f, 0.17f, 0.1f, 1.0f};
    case SurfaceKind::Grass:
        return {0.3f, 0.36f, 0.16f, 1.0f};
    case SurfaceKind::Rock:
        return {0.62f, 0.6f, 0.56f, 1.0f};
    case SurfaceKind::Water:
        return {0.78f, 0.86f, 0.92f, 1.0f};
    case SurfaceKind::Dirt:
        break;
    }
    // Dirt shares this colour with any value the switch does not name.
    return {0.6f, 0.5f, 0.36f, 1.0f};
}

} // namespace

// Advances dice_ and scales its upper 24 bits by 2^-24, giving a value from 0 up to but not
// including 1; 24 bits fit a float exactly. The unsigned wraparound is intended.
float WheelSpray::unit() {
    dice_ = dice_ * 1664525u + 1013904223u;
    return float(dice_ >> 8) * (1.0f / 16777216.0f);
}

void WheelSpray::update() {
    auto* truck = gameObject().getComponent<Truck>();
    auto* cloud = gameObject().getComponent<ParticleCloud>();
    const float dt = Time::deltaTime();
    // Written as a negated comparison so that a NaN frame time is turned away along with zero.
    if (!truck || !cloud || !(dt > 0.0f)) return;
    cloud->step(dt, Physics::gravity());

    const Transform& body = transform();
    const glm::vec3 forward = body.forward(), up = body.up(), right = body.right();
    const float speed = truck->speed();
    const float radius = truck->settings.wheel.radius;
    for (int i = 0; i < Truck::kWheels; ++i) {
        const WheelState& w = truck->wheel(i);
        float& owed = owed_[std::size_t(i)];
        if (!w.contact) {
            // A wheel in the air loses its fraction, so nothing saved up is thrown on landing.
            owed = 0.0f;
            continue;
        }
        // Positive when the tyre runs faster than the ground: 20 rad/s at radius 0.55 is 11 m/s,
        // so at 5 m/s this is 6. A locked wheel gives a negative value, which throws the bits
        // forward.
        const float along = w.angularVelocity * radius - speed;
        const float across = std::abs(speed) * std::sin(glm::radians(std::abs(w.slipAngle)));
        const float slip = std::sqrt(along * along + across * across);
        const bool wet = w.surface == SurfaceKind::Water;
        // With the defaults, 4 m/s of slip gives 35 bits per second, or 0.7 in a 0.02 s frame:
        // none fly in the first frame, one in the second, and 0.4 stays owed.
        float rate = std::clamp((slip - slipThreshold) * ratePerSlip, 0.0f, maxRate);
        if (wet)
            rate =
                std::max(rate, std::clamp((std::abs(speed) - splashSpeed) * 12.0f, 0.0f, maxRate));
        // The cap limits one wheel to 8 bits in a frame, however long the frame was.
        owed = std::min(owed + rate * dt, 8.0f);
        if (owed < 1.0f) continue;
        const GameObject* hub = gameObject().findChild(Truck::kWheelNames[std::size_t(i)]);
        // Without a wheel object of that name, the bits start from the body's position instead.
        const glm::vec3 centre = hub ? hub->transform().position() : body.position();
        const glm::vec3 contact = centre - up * radius;
        // Thrown back from where the tyre meets the ground, the faster the more it slips.
        const float throwBack = (along >= 0.0f ? -1.0f : 1.0f) * std::min(slip, 12.0f) * 0.45f;
        const Color base = debrisColor(w.surface);
        for (; owed >= 1.0f; owed -= 1.0f) {
            const float shade = 0.85f + 0.3f * unit();
            const glm::vec3 velocity = forward * (throwBack + (unit() - 0.5f)) +
                                       right * ((unit() - 0.5f) * 2.0f) +
                                       up * ((wet ? 2.5f : 1.2f) + 2.0f * unit());
            cloud->emit(contact + right * ((unit() - 0.5f) * 0.4f), velocity, 0.5f + 0.7f * unit(),
                        (wet ? 0.18f : 0.1f) + 0.16f * unit(),
                        {base.r * shade, base.g * shade, base.b * shade, 1.0f});
        }
    }
}

} // namespace mh
