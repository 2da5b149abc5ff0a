#pragma once

#include "platform/core/Component.h"

#include <glm/vec3.hpp>

namespace mh {

/// An upright capsule moved by code (a walking camera rig): it slides along what it runs
/// into, climbs steps up to `stepOffset` and slopes up to `slopeLimit` degrees, and is not a
/// body: nothing pushes it and triggers do not see it.
class CharacterController : public Component {
    MH_COMPONENT(CharacterController)

    float height = 2.0f;
    float radius = 0.5f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;
    /// The capsule's centre relative to the object's origin.
    glm::vec3 center{0.0f};
    /// Gap kept between the capsule and what it touches.
    float skinWidth = 0.08f;

    /// Horizontal speed in m/s over Time::deltaTime(); the vertical part is ignored and gravity
    /// is applied instead. Returns isGrounded().
    bool simpleMove(glm::vec3 speed);
    /// One displacement with sliding, no gravity.
    void move(glm::vec3 motion);
    /// Whether the last move ended standing on a walkable surface.
    bool isGrounded() const { return grounded_; }
    /// The last move's displacement over the frame time.
    glm::vec3 velocity() const { return velocity_; }

private:
    void moveBy(const glm::vec3& motion);

    bool grounded_ = false;
    glm::vec3 velocity_{0.0f};
    float fallSpeed_ = 0.0f;
};

} // namespace mh
