#include "cameras/MyCameraScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shake/ShakeManager.h"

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
    if (!manager) return;
    const ShakeResult& shake = manager->UpdateAndGetShakeResult();
    if (!shake.DoProcessShake) return;
    self.setLocalPosition(self.localPosition() + shake.ShakeLocalPos);
    self.setLocalRotation(self.localRotation() * shake.ShakeLocalRot);
}

} // namespace mh
