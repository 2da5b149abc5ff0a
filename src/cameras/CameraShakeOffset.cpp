/*
 * Copies the shake manager's result into the view offset and turn of the camera on the same
 * object, after the frame's updates. Disabling the component clears both, so the view does not
 * stay frozen in mid-shake.
 */
#include "cameras/CameraShakeOffset.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "shake/ShakeManager.h"
#include "shake/ShakeSettings.h"

#include <glm/gtc/quaternion.hpp>

namespace mh {

void CameraShakeOffset::lateUpdate() {
    Camera* camera = gameObject().getComponent<Camera>();
    ShakeManager* manager = ShakeManager::I.get();
    if (!camera || !manager) return;
    // Cleared before the early return below, so a shake that has ended leaves no offset behind.
    camera->viewOffset = glm::vec3(0.0f);
    camera->viewTurn = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const ShakeResult& shake = manager->UpdateAndGetShakeResult();
    const float strength = ShakeSettings::current().factor();
    if (!shake.DoProcessShake || !(strength > 0.0f)) return;
    camera->viewOffset = shake.ShakeLocalPos * strength;
    // Blending from the identity scales the angle: strength 0.5 applies half of the shake's turn.
    camera->viewTurn = glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), shake.ShakeLocalRot, strength);
}

void CameraShakeOffset::onDisable() {
    if (Camera* camera = gameObject().getComponent<Camera>()) {
        camera->viewOffset = glm::vec3(0.0f);
        camera->viewTurn = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
}

} // namespace mh
