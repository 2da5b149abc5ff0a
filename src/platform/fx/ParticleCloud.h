#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

#include <cstddef>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace mh {

/// A fixed pool of small flying bits (mud, dust, spray) in the world frame, drawn as copies of
/// one mesh. Emitting into a full pool reuses the oldest bit, so the cloud never allocates after
/// it is made.
class ParticleCloud : public Component {
    MH_COMPONENT(ParticleCloud)

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float life = 0.0f; // seconds; a bit with age >= life is gone
        float size = 0.1f; // metres across
        Color color{1.0f};
        bool alive() const { return age < life; }
    };

    std::string mesh = "spray"; // under data/meshes/, one metre across
    float drag = 1.5f;          // per second, of the velocity

    explicit ParticleCloud(std::size_t capacity = 256);

    void emit(const glm::vec3& position, const glm::vec3& velocity, float life, float size,
              const Color& color);
    /// Ages every live bit by `dt` and moves it on under `gravity` and the drag.
    void step(float dt, const glm::vec3& gravity);
    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t aliveCount() const;

private:
    std::vector<Particle> particles_;
    std::size_t next_ = 0;
};

} // namespace mh
