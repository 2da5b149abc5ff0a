#pragma once

#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "shake/Clock.h"
#include "shake/ClockTarget.h"
#include "shake/ShakeInfo.h"
#include "shake/ShakeProcessor.h"
#include "shake/ShakeResult.h"

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mh {

/// Starts shakes from its presets (its child objects, by name), advances them once per frame
/// and combines them for the shake camera.
class ShakeManager : public ClockTarget {
    MH_COMPONENT(ShakeManager)

    static Ref<ShakeManager> I;

    Ref<Camera> CameraTarget; // the main camera when not set in the scene
    ::mh::ShakeResult ShakeResult;
    std::vector<Ref<ShakeInfo>> ShakeInfos;
    std::map<std::string, Ref<ShakeInfo>> ShakeInfoDict;
    /// Running shakes per preset name, in the order the names were first started; a name's
    /// list stays once made.
    std::vector<std::pair<std::string, std::vector<Ref<ShakeProcessor>>>> ShakeProcessors;
    Ref<Clock> ShakeClock;

    void awake() override;
    void start() override;

    /// Starts a shake of the named preset; nullptr for an unknown name or an empty pool.
    ShakeProcessor* AddShake(const std::string& shakeInfoName);
    /// The same, with its strength measured from the camera's distance to position.
    ShakeProcessor* AddShake(const glm::vec3& position, const std::string& shakeInfoName);
    /// Advances every shake by this frame and returns their combined offset.
    const ::mh::ShakeResult& UpdateAndGetShakeResult();
    void RemoveShake(ShakeProcessor* shakeProcessor);

    void Stop();
    void Stop(const std::string& shakeInfoName);
    void Pause() override;
    void Continue() override;
    void Pause(const std::string& shakeInfoName);
    void Continue(const std::string& shakeInfoName);
    void SetPaused(bool flag);
    void SetPaused(const std::string& shakeInfoName, bool flag);

    const HandlerTable& handlers() const override;

private:
    using ProcessorList = std::vector<Ref<ShakeProcessor>>;
    ProcessorList* listOf(const std::string& shakeInfoName);
    /// Lists of the presets not started yet, made at start with their room.
    std::vector<std::pair<std::string, ProcessorList>> unstartedLists_;
    ShakeProcessor* startShake(ShakeInfo& info, const std::string& shakeInfoName);
    void addShakeByName(const std::string& shakeInfoName) { AddShake(shakeInfoName); }
    template <class F> void forEachRunning(F&& f);
};

} // namespace mh
