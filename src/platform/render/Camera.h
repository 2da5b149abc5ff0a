#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace mh {

/// Where the 3D view is seen from: the renderer uses the first shown, enabled camera.
class Camera : public Component {
    MH_COMPONENT(Camera)

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color background{0.55f, 0.7f, 0.85f, 1.0f};
    /// Added to the object's pose for the view only, in the camera's own frame (camera shake),
    /// so whatever moves the camera never reads a shaken pose back.
    glm::vec3 viewOffset{0.0f};
    glm::quat viewTurn{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace mh
