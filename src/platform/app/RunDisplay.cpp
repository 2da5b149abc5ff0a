/*
 * Settles resolution and full screen for one run on a copy of the saved settings, explicit options
 * winning over screenshot defaults.
 */
#include "platform/app/RunDisplay.h"

#include "platform/app/AppOptions.h"

namespace mh {

GraphicsSettings displayForRun(GraphicsSettings saved, const AppOptions& options) {
    if (options.windowSize)
        saved.resolution = *options.windowSize;
    else if (options.screenshot)
        saved.resolution = kScreenshotWindowSize;
    saved.fullscreen = options.fullscreen.value_or(saved.fullscreen && !options.screenshot);
    return saved;
}

} // namespace mh
