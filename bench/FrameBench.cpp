// Cost of one whole headless frame (start-up of nothing new, fixed steps with physics, every
// behaviour's hooks, two GUI passes) in each kind of scene, at the fixed step of 1/60 s.
#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "state/PrefKeys.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mh;

constexpr float kStep = 1.0f / 60.0f;

void BM_HeadlessFrame(benchmark::State& state, const char* scene) {
    Log::setEcho(false);
    RuntimeConfig config;
    config.scripted = true;
    const MudhaulGame game;
    Runtime runtime(game, config);
    Prefs::setInt(prefkeys::CarrerModeCurrentLevel, 3);
    Prefs::setInt(prefkeys::CurrentVehicle, 2);
    Prefs::setInt(prefkeys::Selecttheme, 1);
    runtime.boot();
    runtime.engine().loadSceneNow(scene);
    for (int i = 0; i < 30; ++i)
        runtime.frame(kStep); // past the first frame's start hooks
    for (auto _ : state)
        runtime.frame(kStep);
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_HeadlessFrame, Menu, "Menu");
BENCHMARK_CAPTURE(BM_HeadlessFrame, CarrerMode, "CarrerMode");
BENCHMARK_CAPTURE(BM_HeadlessFrame, RaceMode, "RaceMode");
BENCHMARK_CAPTURE(BM_HeadlessFrame, FreeMode, "FreeMode");

} // namespace

BENCHMARK_MAIN();
