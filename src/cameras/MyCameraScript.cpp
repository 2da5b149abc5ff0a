/*
 * Shakes a camera that otherwise stands still. The pose saved in awake is the base: each update
 * restores it and then adds the current shake, so offsets never pile up from frame to frame.
 * Movement given to this object by other code is overwritten at the next update, unless the saved
 * pose is changed as well.
 */
#include "cameras/MyCameraScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shake/ShakeManager.h"
#include "shake/ShakeSettings.h"

#include <glm/gtc/quaternion.hpp>

namespace mh {

void MyCameraScript::awake() {
    rot = transform().rotation();
    pos = transform().position();
}

void MyCameraScript::start() {
    if (!ShakeManager::I)
        Log::warning("MyCameraScript on \"" + gameObject().name() +
                     "\" finds no ShakeManager; the camera holds still.");
}

void MyCameraScript::update() {
    Transform& self = transform();
    self.setPositionAndRotation(pos, rot); // undo the last frame's shake
    ShakeManager* manager = ShakeManager::I.get();
    // This return and the one below come after the restore, so without a shake the camera rests
    // exactly at its saved pose.
    if (!manager) return;
    const ShakeResult& shake = manager->UpdateAndGetShakeResult();
    // The player's shake strength scales the offset; at 0 the camera holds still.
    const float strength = ShakeSettings::current().factor();
    if (!shake.DoProcessShake || !(strength > 0.0f)) return;
    self.setLocalPosition(self.localPosition() + shake.ShakeLocalPos * strength);
    // Multiplying on the right turns the camera about its own axes, not its parent's.
    self.setLocalRotation(self.localRotation() * glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                                            shake.ShakeLocalRot, strength));
}

} // namespace mh
