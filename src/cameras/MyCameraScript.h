#pragma once

#include "platform/core/Behaviour.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace mh {

/// Holds the camera at its pose of creation and adds the running shakes' offset each frame.
class MyCameraScript : public Behaviour {
    MH_COMPONENT(MyCameraScript)

    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 pos{0.0f};

    void awake() override;
    void start() override;
    void update() override;
};

} // namespace mh
