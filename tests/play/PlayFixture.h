#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsStore.h"
#include "platform/vehicle/Truck.h"
#include "play/GoalTrigger.h"
#include "play/LevelTargetmanager.h"
#include "play/TimeManager.h"
#include "state/Loading.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>

namespace mh::test {

/// A fresh in-memory store, stub scenes for every place a level can go, and builders for the
/// small levels the tests drive through: flat ground, a truck body, trigger gates.
class PlayFixture : public EngineFixture {
protected:
    PlayFixture() : store(std::make_unique<PrefsStore>("")) {
        Prefs::setCurrent(store.get());
        Input::reset();
        Loading::levelName.clear();
        LevelTargetmanager::TargetsFinished = 0;
        for (const char* name : {"Win", "LevelFail", "Fail", "Loading", "Menu"})
            registry.add(name, [](Scene&) {});
    }
    ~PlayFixture() override {
        Time::setTimeScale(1.0f);
        Input::reset();
        engine.reset();
        Prefs::setCurrent(nullptr);
    }

    static GameObject& ground(Scene& s) {
        GameObject& g = s.createObject("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<BoxCollider>().size = {2000, 1, 2000};
        return g;
    }
    /// A truck body standing at `position`, tagged "Vehicle".
    static GameObject& truck(Scene& s, std::string name = "Truck", glm::vec3 position = {0, 0, 0}) {
        GameObject& t = s.createObject(std::move(name));
        t.setTag("Vehicle");
        t.transform().setPosition(position);
        t.addComponent<Truck>();
        return t;
    }
    /// A goal: a trigger volume 8 m wide, 4 m high and 2 m deep standing on the ground at
    /// `position`.
    static GameObject& gate(GameObject& parent, std::string name, std::string tag,
                            glm::vec3 position) {
        GameObject& g = parent.addChild(std::move(name));
        g.setTag(std::move(tag));
        g.transform().setPosition(position + glm::vec3(0, 2, 0));
        auto& box = g.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {8, 4, 2};
        g.addComponent<GoalTrigger>();
        return g;
    }
    /// Puts the body into the gate and runs a few physics steps.
    void driveInto(GameObject& body, const GameObject& target) {
        body.transform().setPosition(target.transform().position() - glm::vec3(0, 2, 0));
        simulate(0.05);
    }
    static bool frozen(const GameObject& go) {
        auto* rb = go.getComponent<RigidBody>();
        return rb && rb->isKinematic;
    }
    const std::string& sceneName() const { return engine->activeSceneName(); }

    std::unique_ptr<PrefsStore> store;
};

} // namespace mh::test
