// Cost of the UI's per-frame work on a real screen: laying out the whole tree of the main menu
// and the driving screen, and finding what a click at the centre of the screen hits.
#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTree.h"
#include "state/PrefKeys.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mh;

constexpr float kStep = 1.0f / 60.0f;

/// The game standing in `scene` after its entrance animations (two seconds).
struct Screen {
    explicit Screen(const char* scene) : runtime(game, config()) {
        Prefs::setInt(prefkeys::CarrerModeCurrentLevel, 3);
        Prefs::setInt(prefkeys::Selecttheme, 1);
        runtime.boot();
        runtime.frame(kStep); // the start-up wakes; then it is told not to open the menu
        game.skipStartup();
        runtime.engine().loadSceneNow(scene);
        for (int i = 0; i < 120; ++i)
            runtime.frame(kStep);
    }
    static RuntimeConfig config() {
        Log::setEcho(false);
        RuntimeConfig c;
        c.scripted = true;
        return c;
    }
    const MudhaulGame game;
    Runtime runtime;
};

void BM_UiLayout(benchmark::State& state, const char* scene) {
    Screen screen(scene);
    for (auto _ : state)
        benchmark::DoNotOptimize(UiTree::elements().size());
    state.counters["elements"] = static_cast<double>(UiTree::elements().size());
}

void BM_UiHitTest(benchmark::State& state, const char* scene) {
    Screen screen(scene);
    const glm::vec2 centre = Canvas::kReferenceResolution * 0.5f;
    for (auto _ : state)
        benchmark::DoNotOptimize(UiTree::raycast(centre).object);
}

BENCHMARK_CAPTURE(BM_UiLayout, Menu, "Menu");
BENCHMARK_CAPTURE(BM_UiLayout, CarrerMode, "CarrerMode");
BENCHMARK_CAPTURE(BM_UiHitTest, Menu, "Menu");
BENCHMARK_CAPTURE(BM_UiHitTest, CarrerMode, "CarrerMode");

} // namespace

BENCHMARK_MAIN();
