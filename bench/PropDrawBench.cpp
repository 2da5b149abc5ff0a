// Draw time of a map's scattered props: the free-roam map seen from a camera driven along its
// first route, drawn with its props and again with them hidden, in one run (windowed: run under
// Xvfb). Counters per frame: the file meshes' draw calls and triangles and the props in view.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/math/LookAt.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/PropField.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "scenes/GameplayGround.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/geometric.hpp>

namespace {

using namespace mh;

/// One window, one engine and one scene for every case, so both are drawn alike.
struct World {
    SceneRegistry registry;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    const TerrainMap* map = nullptr;
    std::vector<glm::vec3> path; // eye points, 2 m apart
    std::string whyNot;

    World() {
        Log::setEcho(false);
        window = Window::open("PropDrawBench", {1280, 720}, whyNot, true);
        if (!window) return;
        SDL_GL_SetSwapInterval(0);
        registry.add("PropDraw", [this](Scene& scene) {
            map = &gameplay::ground(scene, nlohmann::json{{"map", "free"}}, "free");
            scene.createObject("Camera").addComponent<Camera>();
        });
        engine = std::make_unique<Engine>(registry);
        engine->loadSceneNow("PropDraw");
        RendererConfig config;
        config.dataDirectory = AssetPaths::dataDirectory();
        renderer = Renderer::create(config);
        const auto& route = map->settings().routes.front();
        for (std::size_t i = 0; i + 1 < route.size(); ++i) {
            const glm::vec2 a = route[i], b = route[i + 1];
            const int steps = std::max(1, int(glm::length(b - a) / 2.0f));
            for (int s = 0; s < steps; ++s) {
                const glm::vec2 p = a + (b - a) * (float(s) / float(steps));
                path.push_back({p.x, map->height(p.x, p.y) + 3.0f, p.y});
            }
        }
    }
};

World& world() {
    static World w;
    return w;
}

void BM_DrawAlongRoute(benchmark::State& state) {
    World& w = world();
    if (!w.renderer || w.path.size() < 2) {
        state.SkipWithError(w.whyNot.empty() ? "no renderer" : w.whyNot.c_str());
        return;
    }
    const bool props = state.range(0) != 0;
    GameObject* scatter = w.engine->findIncludingHidden("Scatter");
    if (scatter) scatter->setActive(props);
    GameObject* camera = w.engine->find("Camera");
    const glm::ivec2 size = w.window->drawableSize();
    std::size_t at = 0;
    double calls = 0, triangles = 0, inView = 0;
    for (auto _ : state) {
        const glm::vec3 eye = w.path[at % w.path.size()];
        const glm::vec3 ahead = w.path[(at + 4) % w.path.size()];
        camera->transform().setPosition(eye);
        lookAt(camera->transform(), ahead - glm::vec3(0, 1.5f, 0), glm::vec3(0, 1, 0));
        w.renderer->render(*w.engine, size);
        glFinish(); // the frame's drawing, not just its submission
        const MeshDrawStats& s = w.renderer->meshStats();
        calls += s.drawCalls;
        triangles += double(s.triangles);
        inView += s.instances;
        ++at;
    }
    const double n = double(state.iterations());
    state.counters["mesh_draw_calls"] = calls / n;
    state.counters["mesh_triangles"] = triangles / n;
    state.counters["props_in_view"] = inView / n;
    const auto* field = scatter ? scatter->getComponent<PropField>() : nullptr;
    state.counters["props_on_map"] = field && props ? double(field->props.size()) : 0.0;
}

// Each case walks the same path from its start, so both see the same views.
BENCHMARK(BM_DrawAlongRoute)
    ->ArgName("props")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
