/*
 * Builds the objects that shake a gameplay camera. cameraShake() is the way in: it makes the rig
 * if the scene has none, then puts an offset component on the camera it was given. The rig is one
 * holder with an inactive template, a pool entry that refers to that template, and a manager
 * object whose children are the presets made by preset().
 */
#include "scenes/GameplayShake.h"

#include "cameras/CameraShakeOffset.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "shake/Clock.h"
#include "shake/IPool.h"
#include "shake/ImpactShake.h"
#include "shake/ShakeInfo.h"
#include "shake/ShakeManager.h"
#include "shake/ShakeProcessor.h"

namespace mh::gameplay {
namespace {

constexpr const char* kRigName = "CameraShake";

/// A jolt preset: each draw moves the view at once to its offset (no easing in from zero, or a
/// single-frame jolt would hardly show), in any direction, fading out over its lifetime.
void preset(GameObject& manager, const char* name, float duration, float reach, float degrees) {
    auto& info = manager.addChild(name).addComponent<ShakeInfo>();
    info.ShakeDuration = duration;
    info.ShakeSampleTimeDistanceMin = 0.03f;
    info.ShakeSampleTimeDistanceMax = 0.06f;
    info.ShakeSpeed = Curve::linear(0, 1000, 1, 1000);
    // The reach falls in a straight line to zero, so a landing that starts at 0.25 has 0.125 left
    // halfway through.
    info.ShakeRange = Curve::linear(0, reach, 1, 0);
    // Weights run from -1 to 1, which lets a draw go either way along each axis.
    for (Curve* c : {&info.ShakeRangeWeightX, &info.ShakeRangeWeightY, &info.ShakeRangeWeightZ})
        *c = Curve::linear(-1, -1, 1, 1);
    info.RotationSpeed = 1000.0f;
    info.MinRotation = glm::vec3(-degrees);
    info.MaxRotation = glm::vec3(degrees);
    for (Curve* c :
         {&info.ShakeRotationWeightX, &info.ShakeRotationWeightY, &info.ShakeRotationWeightZ})
        *c = Curve::linear(-1, -1, 1, 1);
    for (Curve* c : {&info.XRotationOverTime, &info.YRotationOverTime, &info.ZRotationOverTime})
        *c = Curve::linear(0, 1, 1, 0);
}

void shakeRig(Scene& scene) {
    GameObject& holder = scene.createObject(kRigName);
    GameObject& shakeTemplate = holder.addChild("ShakeTemplate");
    shakeTemplate.addComponent<ShakeProcessor>();
    shakeTemplate.setActive(false);

    auto& pool = holder.addComponent<IPool>();
    IPoolEntry entry;
    entry.Name = "Shake";
    entry.Object = &shakeTemplate;
    entry.MinNumber = 4;
    entry.MaxNumber = 8;
    pool.entries.push_back(entry);

    GameObject& managerObject = holder.addChild("Presets");
    managerObject.addComponent<ShakeManager>();
    managerObject.addComponent<Clock>();
    preset(managerObject, "Bump", 0.25f, 0.06f, 0.6f);
    preset(managerObject, "Landing", 0.45f, 0.25f, 1.5f);
    preset(managerObject, "Crash", 0.6f, 0.4f, 3.0f);
    managerObject.addComponent<ImpactShake>();
}

} // namespace

void cameraShake(Scene& scene, GameObject& camera) {
    // The rig is found by its object name, so a second camera shares it. The offset is added on
    // every call, so pass each camera once.
    if (!scene.findByName(kRigName)) shakeRig(scene);
    camera.addComponent<CameraShakeOffset>();
}

} // namespace mh::gameplay
