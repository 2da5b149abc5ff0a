#pragma once

#include "platform/render/Camera.h"
#include "shake/Clock.h"
#include "shake/IPool.h"
#include "shake/ShakeInfo.h"
#include "shake/ShakeManager.h"
#include "shake/ShakeProcessor.h"
#include "support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace mh::test {

/// Stands in for the shake camera: the one caller of UpdateAndGetShakeResult, once per frame.
class ShakeDriver : public Behaviour {
    MH_COMPONENT(ShakeDriver)
    std::vector<ShakeResult> results;
    void update() override {
        if (auto* m = ShakeManager::I.get()) results.push_back(m->UpdateAndGetShakeResult());
    }
};

/// A camera at the origin, a pool with a "Shake" entry, a manager with a clock and the presets
/// "Bump" and "Boom" (defaults unless `tune` changes them), and the driver.
class ShakeFixture : public EngineFixture {
protected:
    using Tune = std::function<void(ShakeInfo& bump, ShakeInfo& boom)>;

    void build(const Tune& tune = {}, int minNumber = 2, int maxNumber = 10) {
        loadScene("Shaky", [&](Scene& s) {
            camera = &s.createObject("Main Camera");
            camera->setTag("MainCamera");
            camera->addComponent<Camera>();

            auto& tmpl = s.createObject("ShakeTemplate");
            tmpl.addComponent<ShakeProcessor>();
            tmpl.setActive(false);

            auto& poolObj = s.createObject("Pool");
            auto& p = poolObj.addComponent<IPool>();
            IPoolEntry entry;
            entry.Name = "Shake";
            entry.Object = &tmpl;
            entry.MinNumber = minNumber;
            entry.MaxNumber = maxNumber;
            p.entries.push_back(entry);

            auto& managerObj = s.createObject("CameraShake");
            managerObj.addComponent<ShakeManager>();
            managerObj.addComponent<Clock>();
            auto& bump = managerObj.addChild("Bump").addComponent<ShakeInfo>();
            auto& boom = managerObj.addChild("Boom").addComponent<ShakeInfo>();
            if (tune) tune(bump, boom);

            driver = &s.createObject("Driver").addComponent<ShakeDriver>();
        });
        manager = ShakeManager::I.get();
        pool = IPool::I.get();
        frames(1); // start: the manager collects its presets
        driver->results.clear();
    }

    ShakeInfo& preset(const std::string& name) { return *manager->ShakeInfoDict.at(name); }
    const ShakeResult& last() const { return driver->results.back(); }
    int runningShakes(const std::string& name) {
        for (auto& [n, list] : manager->ShakeProcessors)
            if (n == name) return static_cast<int>(list.size());
        return 0;
    }

    GameObject* camera = nullptr;
    ShakeManager* manager = nullptr;
    IPool* pool = nullptr;
    ShakeDriver* driver = nullptr;
};

} // namespace mh::test
