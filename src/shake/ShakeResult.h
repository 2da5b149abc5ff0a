#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace mh {

/// The combined shake of one frame, as the shake camera adds it to its pose.
struct ShakeResult {
    bool DoProcessShake = false;
    glm::vec3 ShakeLocalPos{0.0f};
    glm::quat ShakeLocalRot{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace mh
