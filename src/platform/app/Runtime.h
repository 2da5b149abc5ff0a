#pragma once

#include "platform/app/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/SceneRegistry.h"
#include "platform/services/AdService.h"
#include "platform/services/Http.h"
#include "platform/store/PrefsStore.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mh {

class TestAdService;

struct RuntimeConfig {
    /// Empty: an in-memory store that is never written.
    std::filesystem::path prefsPath;
    /// Scripted runs use the test advert service, record links instead of opening them, and
    /// start the device clock at a fixed time.
    bool scripted = false;
    HttpSettings http;
    /// Web time sources of the game's clock (empty: the game's built-in ones).
    std::vector<std::string> timeSources;
    /// The game's clock reads the device clock; scripted runs do so unless sources are given.
    bool deviceClock = false;
};

/// The game on its platform services: scenes, engine, store and adverts, advanced frame by
/// frame. The window and the script runner both drive one of these.
class Runtime {
public:
    Runtime(const Game& game, const RuntimeConfig& config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Opens the start-up scene.
    void boot();
    void frame(float unscaledDelta);

    const Game& game() const { return game_; }
    Engine& engine() { return *engine_; }
    PrefsStore& prefs() { return *prefs_; }
    const SceneRegistry& registry() const { return registry_; }
    /// The test advert service of scripted runs, or nullptr.
    TestAdService* testAds() { return testAds_; }

    /// Called before each frame with the frame's real duration (the window feeds input here).
    std::function<void(float)> beforeFrame;

private:
    const Game& game_;
    SceneRegistry registry_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<AdService> ads_;
    TestAdService* testAds_ = nullptr;
    std::unique_ptr<Http> http_;
    std::unique_ptr<Engine> engine_;
    Connection commitOnSceneChange_;
    Connection commitOnPause_;
};

} // namespace mh
