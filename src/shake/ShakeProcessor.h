#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shake/ShakeInfo.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace mh {

/// One running shake, on a pooled object. The manager advances it once per frame; when its
/// time is used up it leaves the manager and goes back to the pool.
class ShakeProcessor : public Component {
    MH_COMPONENT(ShakeProcessor)

    Ref<ShakeInfo> Info;
    glm::vec3 ShakeLocalPos{0.0f};
    glm::quat ShakeLocalRot{1.0f, 0.0f, 0.0f, 0.0f};
    float CurrentShakeDuration = 0.0f;
    glm::vec3 rndPos{0.0f};
    glm::vec3 rndRot{0.0f}; // Euler degrees
    float timeReady = 0.0f; // platform time of the next draw
    bool doPause = false;
    /// Multiplies every offset it draws: a light bump and a crash share one preset.
    float Strength = 1.0f;

    /// Readies the processor for a new shake of Info, at full strength.
    virtual void Init();
    /// One frame of the shake; true only in a frame that drew a new random offset.
    virtual bool Actualize();

    /// Lets the shake end within at most half a second.
    void Stop();
    void Pause() { doPause = true; }
    void Continue() { doPause = false; }

private:
    void finish();
    void draw(const ShakeInfo& info, float t, float weight, const glm::vec3& dir);
    void move(const ShakeInfo& info, float t);
};

} // namespace mh
