/*
 * Brings the game's services up in order, publishes prefs, adverts and Http through static current
 * pointers, and takes them down again. Construction ends with the engine and its commit hooks,
 * after which boot loads the first scene and frame steps everything. Because those pointers and
 * the clock and link settings are global, two Runtimes alive at once would overwrite each other's.
 */
#include "platform/app/Runtime.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/services/HouseAdService.h"
#include "platform/services/Links.h"
#include "platform/services/TestAdService.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Gui.h"

namespace mh {

Runtime::Runtime(const Game& game, const RuntimeConfig& config) : game_(game) {
    game.registerScenes(registry_);
    prefs_ = std::make_unique<PrefsStore>(config.prefsPath);
    Prefs::setCurrent(prefs_.get());
    if (config.scripted) {
        auto test = std::make_unique<TestAdService>();
        // The plain pointer is taken before the move, since ads_ keeps only the base type.
        testAds_ = test.get();
        ads_ = std::move(test);
        Links::setOpener([](const std::string& url) { Log::info("Link opened: " + url); });
        DeviceClock::set(*DateTime::fromLocal(CivilTime{2026, 1, 1, 12, 0, 0, 0}));
    } else {
        ads_ = std::make_unique<HouseAdService>();
    }
    AdService::setCurrent(ads_.get());
    game.configure(config);
    http_ = std::make_unique<Http>(config.http);
    Http::setCurrent(http_.get());
    Input::reset();
    engine_ = std::make_unique<Engine>(registry_);
    // The store commits at every scene change and when the game goes to the background.
    commitOnSceneChange_ =
        engine_->sceneChanging.connect([this](const std::string&) { prefs_->commit(); });
    commitOnPause_ = engine_->applicationPaused.connect([this](bool paused) {
        if (paused) prefs_->commit();
    });
}

Runtime::~Runtime() {
    commitOnSceneChange_.disconnect();
    commitOnPause_.disconnect();
    // The engine goes while the services are still current, and the commit follows it so that
    // prefs written during teardown are stored too.
    engine_.reset();
    prefs_->commit();
    AdService::setCurrent(nullptr);
    Http::setCurrent(nullptr);
    http_.reset();
    Prefs::setCurrent(nullptr);
    DeviceClock::useSystemClock();
    Links::setOpener(nullptr);
}

void Runtime::boot() {
    engine_->loadSceneNow(game_.startupScene());
}

void Runtime::frame(float unscaledDelta) {
    if (beforeFrame) beforeFrame(unscaledDelta);
    Input::beginFrame(unscaledDelta);
    http_->poll();
    Gui::beginFrame();
    engine_->frame(unscaledDelta);
    prefs_->tick(unscaledDelta);
}

} // namespace mh
