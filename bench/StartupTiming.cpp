// How long the start takes, step by step, the way a windowed run starts: from the process's
// launch to the window, the renderer, the game, the first frame on screen, and the "Menu"
// scene after the start-up's one-second splash. Run it under the display to measure:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/StartupTiming
// Times are wall-clock seconds since the kernel started the process (10 ms steps at worst).
#include "app/MudhaulGame.h"
#include "platform/app/Runtime.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/WindowInput.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using namespace mh;

/// Seconds since the process was started, from its start time in /proc and the boot clock.
double sinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The 22nd field, after the command's closing parenthesis: start time in clock ticks.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22; ++i)
        rest >> field;
    unsigned long long startTicks = 0;
    rest >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started =
        static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

void mark(const char* what) {
    std::printf("%7.3f s  %s\n", sinceLaunch(), what);
}

} // namespace

int main() {
    mark("main");
    Log::setEcho(false);
    std::string whyNot;
    auto window = Window::open("Mudhaul", {1280, 720}, whyNot);
    if (!window) {
        std::printf("no window: %s\n", whyNot.c_str());
        return 1;
    }
    mark("window open");
    RendererConfig config;
    config.dataDirectory = AssetPaths::dataDirectory();
    config.fontsInBackground = true; // as a player's window starts
    config.worldInBackground = true;
    auto renderer = Renderer::create(config);
    if (!renderer) return 1;
    mark("renderer ready for the splash (UI shader)");
    const MudhaulGame game;
    RuntimeConfig runtimeConfig;
    runtimeConfig.scripted = true;
    Runtime runtime(game, runtimeConfig);
    AudioDevice audio;
    AudioMixer mixer(audio);
    WindowInput input(*window);
    mark("game ready (store, engine, sound device)");
    runtime.beforeFrame = [&](float) { input.poll(runtime.engine()); };
    runtime.engine().setRenderHook(
        [&] { renderer->render(runtime.engine(), window->drawableSize()); });
    bool menu = false;
    Connection leaving = runtime.engine().sceneChanging.connect([&](const std::string& name) {
        if (name == "Menu") mark("splash over: \"Menu\" loading");
    });
    Connection loaded = runtime.engine().sceneLoaded.connect([&](const std::string& name) {
        if (name == "Menu") menu = true;
    });
    runtime.boot();
    // The game clock runs on real time, as in a windowed run, so the splash lasts a real second.
    auto last = std::chrono::steady_clock::now();
    auto step = [&] {
        const auto now = std::chrono::steady_clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        runtime.frame(std::min(elapsed > 0.0f ? elapsed : 1.0f / 60.0f, 0.25f));
        mixer.sync(runtime.engine());
        window->swap();
    };
    bool built = false;
    for (int frame = 0; frame < 2000; ++frame) {
        const bool menuBefore = menu;
        step();
        if (frame == 0) mark("first frame on screen");
        if (!built && !renderer->prepareNext()) {
            built = true;
            mark("3D view and sprites ready (shaders, ground pictures, sprites)");
        }
        if (!menuBefore && menu) {
            step();
            mark("\"Menu\" drawn and taking clicks");
            break;
        }
    }
    runtime.engine().setRenderHook(nullptr);
    runtime.beforeFrame = nullptr;
    return 0;
}
