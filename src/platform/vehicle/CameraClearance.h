#pragma once

#include <glm/vec3.hpp>

namespace mh {

class GameObject;

/// What every camera that follows a truck keeps clear of besides hills and walls: the water's
/// surface and the truck itself. It only ever lifts the camera, so what lies below it (ground,
/// water) stays below it.
class CameraClearance {
public:
    // m kept between the lens and the water, as the follow camera keeps off the ground: the near
    // plane's lower corners and a jolt's shake stay out of the water.
    static constexpr float kAboveWater = 0.8f;
    // m kept between the lens and the followed truck's boxes: more than a camera's near clip.
    static constexpr float kOffBody = 0.45f;

    /// `p` lifted over the water at its spot and out of `followed`'s boxes.
    static glm::vec3 lift(glm::vec3 p, const GameObject& followed);

private:
    /// `p` at least kAboveWater over the surface of the water standing on the ground below it.
    static glm::vec3 aboveWater(glm::vec3 p);
    /// `p` raised straight up out of every box collider of `followed` and its shown children,
    /// each grown by kOffBody.
    static glm::vec3 outsideBody(glm::vec3 p, const GameObject& followed);
};

} // namespace mh
