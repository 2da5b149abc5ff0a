// Cost of the shake manager's once-a-frame combine with 1, 10 and 100 running shakes.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "shake/Clock.h"
#include "shake/IPool.h"
#include "shake/ShakeInfo.h"
#include "shake/ShakeManager.h"
#include "shake/ShakeProcessor.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mh;

constexpr float kFrame = 1.0f / 60.0f;

void buildScene(Scene& s, int shakes) {
    auto& camera = s.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<Camera>();

    auto& tmpl = s.createObject("ShakeTemplate");
    tmpl.addComponent<ShakeProcessor>();
    tmpl.setActive(false);

    auto& pool = s.createObject("Pool").addComponent<IPool>();
    IPoolEntry entry;
    entry.Name = "Shake";
    entry.Object = &tmpl;
    entry.MinNumber = shakes;
    entry.MaxNumber = shakes;
    pool.entries.push_back(entry);

    auto& managerObj = s.createObject("CameraShake");
    managerObj.addComponent<ShakeManager>();
    managerObj.addComponent<Clock>();
    // Two presets, one measured from a source: both paths of the frame step are timed.
    auto& plain = managerObj.addChild("Bump").addComponent<ShakeInfo>();
    plain.ShakeDuration = 1e9f; // none ends while timed
    auto& sourced = managerObj.addChild("Boom").addComponent<ShakeInfo>();
    sourced.ShakeDuration = 1e9f;
}

void BM_UpdateAndGetShakeResult(benchmark::State& state) {
    const int shakes = static_cast<int>(state.range(0));
    Log::setEcho(false);
    Time::reset();
    Random::seed(42);
    SceneRegistry registry;
    registry.add("Bench", [shakes](Scene& s) { buildScene(s, shakes); });
    Engine engine(registry);
    engine.loadSceneNow("Bench");
    engine.frame(kFrame); // start: the manager collects its presets
    ShakeManager& manager = *ShakeManager::I;
    for (int i = 0; i < shakes; ++i) {
        if (i % 2 == 0)
            manager.AddShake("Bump");
        else
            manager.AddShake(glm::vec3(0.0f, 0.0f, 20.0f), "Boom");
    }

    for (auto _ : state) {
        // Only the clock moves between calls, so draws fall due at their usual rate of one
        // every 0.1 to 0.2 s per shake.
        Time::beginFrame(kFrame);
        benchmark::DoNotOptimize(manager.UpdateAndGetShakeResult());
    }
    state.counters["shakes"] = shakes;
    Time::reset();
}

BENCHMARK(BM_UpdateAndGetShakeResult)->Arg(1)->Arg(10)->Arg(100);

} // namespace

BENCHMARK_MAIN();
