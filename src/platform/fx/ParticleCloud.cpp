/*
 * Simulates short-lived bits in a ring of slots allocated once. emit() overwrites the slot at the
 * cursor and moves the cursor on, and step() ages and moves the bits still alive. Dead bits stay
 * in their slots until overwritten, so readers must check alive().
 */
#include "platform/fx/ParticleCloud.h"

#include <algorithm>

namespace mh {

// At least one slot, as emit() indexes the pool and takes a remainder by its size.
ParticleCloud::ParticleCloud(std::size_t capacity)
    : particles_(std::max<std::size_t>(capacity, 1)) {}

void ParticleCloud::emit(const glm::vec3& position, const glm::vec3& velocity, float life,
                         float size, const Color& color) {
    // The slot after the newest holds the oldest bit once the pool has gone round.
    Particle& p = particles_[next_];
    next_ = (next_ + 1) % particles_.size();
    p.position = position;
    p.velocity = velocity;
    p.age = 0.0f;
    p.life = std::max(life, 0.0f);
    p.size = size;
    p.color = color;
}

void ParticleCloud::step(float dt, const glm::vec3& gravity) {
    // Written as a negation so that a NaN dt is turned away too.
    if (!(dt > 0.0f)) return;
    // Drag 1.5 with dt 0.1 keeps 0.85 of the velocity; the floor at 0 stops a long step from
    // reversing it.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        if (!p.alive()) continue;
        p.age += dt;
        p.velocity = p.velocity * keep + gravity * dt;
        p.position += p.velocity * dt;
    }
}

std::size_t ParticleCloud::aliveCount() const {
    return std::size_t(std::count_if(particles_.begin(), particles_.end(),
                                     [](const Particle& p) { return p.alive(); }));
}

} // namespace mh
