#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

namespace mh {

/// Where the 3D view is seen from: the renderer uses the first shown, enabled camera.
class Camera : public Component {
    MH_COMPONENT(Camera)

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color background{0.55f, 0.7f, 0.85f, 1.0f};
};

} // namespace mh
