/*
 * Walks a character from the input axes and turns it with the mouse. Start locks the cursor and
 * looks up the controller and the camera child; if either is missing it logs an error, and update
 * goes on with the other. Each update looks first and walks second, so a step already uses the
 * frame's new heading.
 */
#include "cameras/CharacterControl.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"

namespace mh {
namespace {

constexpr float kPitchLimit = 70.0f;
constexpr float kRunFactor = 1.6f;

} // namespace

void CharacterControl::start() {
    Input::setCursorLocked(true);
    charController = gameObject().getComponent<CharacterController>();
    cam = gameObject().findChild("Camera");
    if (!charController)
        Log::error("CharacterControl on \"" + gameObject().name() +
                   "\" has no CharacterController; it cannot walk.");
    if (!cam)
        Log::error("CharacterControl on \"" + gameObject().name() +
                   "\" has no child named \"Camera\"; it cannot look up or down.");
}

void CharacterControl::update() {
    CameraMovement();

    Transform& self = transform();
    glm::vec3 v =
        self.right() * Input::getAxis("Horizontal") + self.forward() * Input::getAxis("Vertical");
    v = clampMagnitude(v, 1.0f); // diagonals walk no faster than straight lines
    // With the default speed of 10, holding the key gives 10 * 1.6 = 16 units per second.
    const float s = Input::getKey("LeftShift") ? speed * kRunFactor : speed;
    if (CharacterController* controller = charController.get()) controller->simpleMove(v * s);
}

void CharacterControl::CameraMovement() {
    // At the default sensitivity a frame of 0.02 s gives 100 * 0.02 = 2 degrees per unit of mouse
    // axis.
    const float scale = sensitivity * Time::deltaTime();
    const float mx = Input::getAxisRaw("Mouse X") * scale;
    const float my = Input::getAxisRaw("Mouse Y") * scale;

    xRotation -= my;
    if (GameObject* camera = cam.get())
        camera->transform().setLocalRotation(
            quatFromEuler({clamp(xRotation, -kPitchLimit, kPitchLimit), 0.0f, 0.0f}));
    // Yaw turns the body, while pitch goes to the child alone, so looking up or down does not tilt
    // the walking direction.
    transform().rotateLocal(angleAxis(mx, {0.0f, 1.0f, 0.0f}));
}

} // namespace mh
