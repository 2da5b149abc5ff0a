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

    /// The renderer's record of where fixed steps left the camera, to draw a camera that moves
    /// in physics ticks between them (as the bodies it follows are drawn).
    struct StepPose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        long step = -1;
    };
    mutable StepPose stepBefore, stepLast;
    /// Set once the camera is seen moving between steps: drawn where it is, never in between.
    mutable bool movesEveryFrame = false;
};

} // namespace mh
