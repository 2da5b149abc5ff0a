/*
 * Boots a runtime and feeds it a set number of equal steps without waiting between them, printing
 * scenes as they load and the one the run ends in.
 */
#include "platform/app/HeadlessRun.h"

#include "platform/app/AppOptions.h"
#include "platform/app/Runtime.h"
#include "platform/core/Time.h"

#include <cmath>
#include <cstdio>

namespace mh {

int runHeadless(const AppOptions& options, const Game& game) {
    RuntimeConfig config = runtimeConfigFor(options);
    Runtime runtime(game, config);
    // Connected before boot() so that scenes loaded there are announced too.
    Connection announce = runtime.engine().sceneLoaded.connect([](const std::string& name) {
        std::printf("%8.3f s  scene \"%s\"\n", Time::time(), name.c_str());
    });
    std::printf("mudhaul headless, step %.4f s, store %s\n", options.step,
                config.prefsPath.c_str());
    runtime.boot();
    // The default step of 1/60 gives 2.0 / step = 120 frames.
    long frames = options.frames.value_or(static_cast<long>(std::lround(2.0 / options.step)));
    for (long i = 0; i < frames; ++i)
        runtime.frame(options.step);
    std::printf("%8.3f s  stopped after %ld frames in scene \"%s\"\n", Time::time(), frames,
                runtime.engine().activeSceneName().c_str());
    return 0;
}

} // namespace mh
