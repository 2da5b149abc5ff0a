#include "platform/app/ProfileRun.h"

#include "platform/app/AppOptions.h"
#include "platform/app/Game.h"
#include "platform/app/ProfileReport.h"
#include "platform/app/Runtime.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/AllocationCounter.h"
#include "platform/core/FrameProfiler.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/DrawCounter.h"
#include "platform/render/FramePresenter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/WindowInput.h"
#include "platform/vehicle/Autopilot.h"

#include <SDL.h>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <sys/resource.h>

namespace mh {
namespace {

using Clock = std::chrono::steady_clock;

/// Game time played before measuring: loading, first starts and first sounds settle in it.
constexpr double kWarmUpSeconds = 1.0;
// When the autopilot presses on from the level's help, as a player having read it would.
constexpr double kPressOnSeconds = 0.5;
/// The longest a frame of an unpaced windowed run may feed the game (a stall is not a leap).
constexpr float kMaxFrameSeconds = 0.25f;

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

/// Beside the autopilot (which drives the player's truck along its level's route), the player's
/// axes are held too: full gas and a slow weave, for a truck without one.
void drive(double gameSeconds) {
    Input::holdAxis("Vertical", 1.0f);
    Input::holdAxis("Horizontal", static_cast<float>(0.35 * std::sin(gameSeconds * 0.4)));
}

/// The window half of a profile run; all empty for a headless one.
struct Screen {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<WindowInput> input;
};

Screen openScreen(const AppOptions& options) {
    Screen screen;
    if (options.headless) return screen;
    std::string whyNot;
    screen.window =
        Window::open("Mudhaul", options.windowSize.value_or(glm::ivec2(1280, 720)), whyNot);
    if (!screen.window) {
        Log::warning(whyNot + "; profiling headless.");
        return screen;
    }
    RendererConfig config;
    config.dataDirectory = AssetPaths::dataDirectory();
    config.fontsInBackground = true; // as a player's window starts
    screen.renderer = Renderer::create(config);
    if (!screen.renderer) {
        Log::warning("The renderer cannot start; profiling headless.");
        screen.window.reset();
        return screen;
    }
    SDL_GL_SetSwapInterval(0); // unpaced: the frame takes what it takes
    DrawCounter::install();
    screen.input = std::make_unique<WindowInput>(*screen.window);
    return screen;
}

} // namespace

std::optional<ProfileTarget> parseProfileTarget(const std::string& text) {
    ProfileTarget target;
    const auto colon = text.find(':');
    target.scene = text.substr(0, colon);
    if (target.scene.empty()) return std::nullopt;
    if (colon != std::string::npos) {
        const char* first = text.data() + colon + 1;
        const char* last = text.data() + text.size();
        auto [end, error] = std::from_chars(first, last, target.level);
        if (error != std::errc() || end != last || first == last || target.level < 1 ||
            target.level > 999)
            return std::nullopt;
    }
    return target;
}

int runProfile(const AppOptions& options, const Game& game) {
    const auto target = parseProfileTarget(*options.profile);
    if (!target) {
        Log::error("--profile expects SCENE or SCENE:LEVEL (a level of 1 to 999), not \"" +
                   *options.profile + "\".");
        return 2;
    }
    if (!std::isfinite(options.profileTime) || options.profileTime <= 0.0f) {
        Log::error("--profile-time must be a positive number of seconds.");
        return 2;
    }

    Screen screen = openScreen(options);
    const bool windowed = screen.renderer != nullptr;
    RuntimeConfig config = runtimeConfigFor(options);
    // No adverts, no web, and the player's own save untouched unless --prefs names a store.
    config.scripted = true;
    config.prefsPath = options.prefs.value_or(std::filesystem::path());
    Runtime runtime(game, config);
    game.prepareProfile(target->scene, target->level);

    std::unique_ptr<AudioDevice> audioDevice;
    std::unique_ptr<AudioMixer> audioMixer;
    std::optional<FramePresenter> presenter;
    if (windowed) {
        presenter.emplace([&] { screen.window->swap(); });
        audioDevice = std::make_unique<AudioDevice>();
        audioMixer = std::make_unique<AudioMixer>(*audioDevice);
        runtime.beforeFrame = [&](float) { screen.input->poll(runtime.engine()); };
        runtime.engine().setRenderHook([&] {
            if (!screen.window->minimized())
                screen.renderer->render(runtime.engine(), screen.window->drawableSize(),
                                        &*presenter);
        });
    }

    runtime.boot();
    runtime.frame(options.step); // the start-up's first frame, as a window shows it
    game.skipStartup();
    if (!runtime.engine().loadSceneNow(target->scene)) return 2; // the reason is logged

    // Room for a thousand frames a second; past that the last frames go unrecorded.
    const double seconds = options.profileTime;
    ProfileReport report(static_cast<std::size_t>(seconds * 1000.0) + 1024);
    Autopilot::setEngaged(true);
    AllocationCounter::countThisThread();
    FrameProfiler::setEnabled(true);

    ProfileReport::Totals start;
    double startCpu = 0.0;
    glm::vec3 startPosition{0.0f};
    double played = 0.0;
    bool measuring = false;
    bool pressedOn = false;
    float delta = options.step;
    Clock::time_point last = Clock::now();
    while (played < kWarmUpSeconds + seconds) {
        if (!measuring && played >= kWarmUpSeconds) {
            measuring = true;
            FrameProfiler::reset();
            start.drawCalls = DrawCounter::drawCalls();
            start.triangles = DrawCounter::triangles();
            start.allocations = AllocationCounter::count();
            startCpu = processCpuMs();
            if (const Autopilot* pilot = runtime.engine().findObjectOfType<Autopilot>())
                startPosition = pilot->transform().position();
            last = Clock::now();
        }
        // The level's help is pressed away before measuring, as a player would: the figures are
        // of driving.
        if (!pressedOn && played >= kPressOnSeconds) {
            pressedOn = true;
            game.pressOn(runtime.engine());
        }
        drive(played);
        runtime.frame(delta);
        if (audioMixer) audioMixer->sync(runtime.engine());
        if (windowed) {
            if (screen.input->quitRequested()) break;
            // Unpaced, the loop never has time to spare: see FramePresenter.
            presenter->frameDrawn(true);
        }
        const Clock::time_point now = Clock::now();
        const double frameSeconds = std::chrono::duration<double>(now - last).count();
        last = now;
        if (measuring) report.addFrame(frameSeconds * 1000.0);
        played += delta;
        if (windowed) delta = std::min(static_cast<float>(frameSeconds), kMaxFrameSeconds);
    }

    ProfileReport::Totals totals;
    totals.sections = FrameProfiler::totals();
    totals.processCpuMs = processCpuMs() - startCpu;
    totals.drawCalls = DrawCounter::drawCalls() - start.drawCalls;
    totals.triangles = DrawCounter::triangles() - start.triangles;
    totals.allocations = AllocationCounter::count() - start.allocations;
    totals.peakRssMb = peakRssMb();
    FrameProfiler::setEnabled(false);
    Autopilot::setEngaged(false);
    report.setTotals(totals);

    runtime.engine().setRenderHook(nullptr);
    runtime.beforeFrame = nullptr;

    std::printf("profile %s:%d, %.1f s of game time after %.1f s warm-up, %s, ending in \"%s\"\n",
                target->scene.c_str(), target->level, seconds, kWarmUpSeconds,
                windowed ? "windowed" : "headless", runtime.engine().activeSceneName().c_str());
    for (const std::string& line : report.lines())
        std::printf("%s\n", line.c_str());
    // Shows that the truck was driven, not standing at a help panel.
    if (const Autopilot* pilot = runtime.engine().findObjectOfType<Autopilot>())
        std::printf("the driven truck covered %.0f m\n",
                    glm::distance(pilot->transform().position(), startPosition));
    std::fflush(stdout);
    if (options.profileJson) {
        std::ofstream out(*options.profileJson);
        out << report.json();
        if (!out) {
            Log::error("The profile cannot be written to " + options.profileJson->string() + ".");
            return 1;
        }
    }
    return 0;
}

} // namespace mh
