#pragma once

#include "platform/core/Transform.h"

#include <glm/vec3.hpp>

namespace mh {

/// Turns t so that its +z points at worldPoint with its +y as close to up as possible. A point
/// at t's own position gives no direction and leaves the rotation as it was.
void lookAt(Transform& t, const glm::vec3& worldPoint, const glm::vec3& up = {0.0f, 1.0f, 0.0f});

} // namespace mh
