#include "platform/app/WindowRun.h"

#include "platform/app/AppOptions.h"
#include "platform/app/DemoLoop.h"
#include "platform/app/HeadlessRun.h"
#include "platform/app/RunDisplay.h"
#include "platform/app/Runtime.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/DisplaySettingsSync.h"
#include "platform/render/FramePresenter.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/WindowInput.h"
#include "platform/services/HouseAdService.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <optional>

namespace mh {
namespace {

/// Frames a screenshot run takes when --frames is not given: through the start-up into the menu.
constexpr long kDefaultScreenshotFrames = 90;
/// The pace of the frame loop when the display does not wait for the swap.
constexpr double kTargetFrameSeconds = 1.0 / 60.0;

void openSceneDirectly(Runtime& runtime, const std::string& name) {
    runtime.game().skipStartup();
    runtime.engine().loadSceneNow(name); // an unknown name is logged and the start-up stays
}

} // namespace

int runWindowed(const AppOptions& options, const Game& game) {
    std::string whyNot;
    // Opened before the saved settings are read; the first frame gives it their size.
    auto window = Window::open("Mudhaul", options.windowSize.value_or(kScreenshotWindowSize),
                               whyNot, options.screenshot.has_value());
    if (!window) {
        Log::warning(whyNot + "; running headless.");
        return runHeadless(options, game);
    }
    RendererConfig rendererConfig;
    rendererConfig.dataDirectory = AssetPaths::dataDirectory();
    // A screenshot must show every text from its first frame; a player sees the window sooner.
    rendererConfig.fontsInBackground = !options.screenshot;
    rendererConfig.worldInBackground = !options.screenshot;
    auto renderer = Renderer::create(rendererConfig);
    if (!renderer) {
        Log::warning("The renderer cannot start; running headless.");
        renderer.reset();
        window.reset();
        return runHeadless(options, game);
    }

    Runtime runtime(game, runtimeConfigFor(options));
    // The runtime has read the saved settings; the command line wins over them for this run.
    GraphicsSettings::current() = displayForRun(GraphicsSettings::current(), options);
    if (auto* house = dynamic_cast<HouseAdService*>(&AdService::current()))
        house->setOverlayDecorator(
            [&game](GameObject& overlay) { game.decorateHouseAdvert(overlay); });

    // Only windowed runs make sound; headless runs, scripts and tests never open a device.
    std::optional<AudioDevice> audioDevice;
    std::optional<AudioMixer> audioMixer;
    if (!options.noSound) {
        audioDevice.emplace();
        audioMixer.emplace(*audioDevice);
    }

    WindowInput input(*window);
    runtime.beforeFrame = [&](float) { input.poll(runtime.engine()); };
    DisplaySettingsSync displaySync;
    displaySync.apply(*window, GraphicsSettings::current());
    FramePresenter presenter([&] { window->swap(); });
    runtime.engine().setRenderHook([&] {
        if (!window->minimized())
            renderer->render(runtime.engine(), window->drawableSize(), &presenter);
    });

    // Screenshots are taken at the fixed step, so the same command gives the same picture.
    const bool fixedStep = options.screenshot.has_value();
    std::optional<long> frames = options.frames;
    if (fixedStep) frames = std::max(frames.value_or(kDefaultScreenshotFrames), 1L);

    runtime.boot();
    std::optional<DemoLoop> demo;
    const double tickSeconds = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int status = 0;
    bool built = false; // the 3D view's parts, see below
    for (long frame = 0; !frames || frame < *frames; ++frame) {
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) * tickSeconds;
        const bool selfPaced = !fixedStep && !window->vsync();
        // The first frame goes up at once; later ones keep to the target rate.
        const bool sleep = selfPaced && frame > 0 && elapsed < kTargetFrameSeconds;
        if (sleep) {
            presenter.showHeld();
            SDL_Delay(static_cast<Uint32>(std::floor((kTargetFrameSeconds - elapsed) * 1000.0)));
            now = SDL_GetPerformanceCounter();
            elapsed = static_cast<double>(now - last) * tickSeconds;
        }
        last = now;
        displaySync.apply(*window, GraphicsSettings::current());
        runtime.frame(fixedStep ? options.step
                                : static_cast<float>(frame == 0 ? kTargetFrameSeconds : elapsed));
        if (frame == 0 && options.scene) openSceneDirectly(runtime, *options.scene);
        if (frame == 0 && options.demo) demo.emplace(runtime).start();
        if (demo) demo->frame(static_cast<float>(elapsed));
        if (audioMixer) audioMixer->sync(runtime.engine());
        if (input.quitRequested() || runtime.engine().quitRequested()) break;
        if (options.screenshot && frames && frame + 1 == *frames) {
            RgbaImage shot = Renderer::capture(window->drawableSize());
            if (shot.writePng(*options.screenshot)) {
                Log::info("Screenshot written to " + options.screenshot->string() + ".");
            } else {
                Log::error("The screenshot cannot be written to " + options.screenshot->string() +
                           ".");
                status = 1;
            }
        }
        // The 3D view's parts build one by one behind the splash, each after its frame is on
        // screen. Once all are built, a loop without time to sleep overlaps the next frame's
        // start with the driver's finishing of this one; one with time shows each frame at once.
        presenter.frameDrawn(selfPaced && !sleep && built);
        if (!built) built = !renderer->prepareNext();
    }
    runtime.engine().setRenderHook(nullptr);
    runtime.beforeFrame = nullptr;
    return status;
}

} // namespace mh
