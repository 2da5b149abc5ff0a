#pragma once

#include "platform/audio/AudioListener.h"
#include "platform/input/Input.h"
#include "platform/services/AdService.h"
#include "platform/services/Links.h"
#include "platform/services/TestAdService.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TweenRunner.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTree.h"
#include "results/LevelFinish.h"
#include "scenes/SceneCatalog.h"
#include "state/GameConfigs.h"
#include "state/Loading.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mh::test {

/// The game's scenes on a fresh engine, store, advert service and link recorder, with the
/// start-up object alive (but not starting, so it opens no menu), a pointer that clicks buttons
/// through the UI as a player would, and the run-wide fields back at their first values.
class FrontEndFixture : public EngineFixture {
protected:
    FrontEndFixture() : store(std::filesystem::path()) {
        Prefs::setCurrent(&store);
        AdService::setCurrent(&ads);
        Links::setOpener([this](const std::string& url) { opened.push_back(url); });
        Input::reset();
        UiInput::reset();
        AudioListener::setVolume(1.0f);
        LevelFinish::CountforPopUp = 0;
        Loading::levelName = "Loading";
        registerGameScenes(registry);
        GameObject& configs = engine->createObject("GameConfigs");
        configs.addComponent<GameConfigs>().setEnabled(false);
    }
    ~FrontEndFixture() override {
        engine.reset();
        Links::setOpener(nullptr);
        AdService::setCurrent(nullptr);
        Prefs::setCurrent(nullptr);
        Input::reset();
        UiInput::reset();
    }

    void open(const std::string& scene) { ASSERT_TRUE(engine->loadSceneNow(scene)); }
    std::string scene() const { return engine->activeSceneName(); }

    GameObject* object(const std::string& name) const { return engine->findIncludingHidden(name); }
    bool shown(const std::string& name) const {
        GameObject* go = object(name);
        return go && go->activeInHierarchy();
    }
    template <class T> T* component(const std::string& name) const {
        GameObject* go = object(name);
        return go ? go->getComponent<T>() : nullptr;
    }

    /// Clicks the button on the shown object `name` at its centre, through the pointer; fails
    /// the test when something else would take the click.
    void click(const std::string& name) {
        Button* button = nullptr;
        engine->forEachObject(
            [&](GameObject& go) {
                if (!button && go.name() == name) button = go.getComponent<Button>();
            },
            false);
        ASSERT_TRUE(button) << "no shown button " << name;
        glm::vec2 centre =
            button->gameObject().getComponent<RectTransform>()->canvasRect().center();
        UiHit hit = UiTree::raycast(centre);
        ASSERT_EQ(hit.button, button)
            << name << " is covered by " << (hit.object ? hit.object->name() : "nothing");
        Input::setMousePosition(centre);
        Input::pressMouseButton(0);
        Input::releaseMouseButton(0);
        Input::beginFrame(kStep);
        engine->frame(kStep);
        Input::beginFrame(0.0f); // the press and release belong to that frame only
    }

    /// The track a tween left on an object, or nullptr.
    const TweenRunner::Track* track(const std::string& name, TweenRunner::Property property) const {
        auto* runner = component<TweenRunner>(name);
        if (!runner) return nullptr;
        for (const auto& t : runner->tracks())
            if (t.property == property) return &t;
        return nullptr;
    }

    PrefsStore store;
    TestAdService ads;
    std::vector<std::string> opened;
};

} // namespace mh::test
