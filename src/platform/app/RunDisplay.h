#pragma once

#include "platform/render/GraphicsSettings.h"

namespace mh {

struct AppOptions;

/// The size a screenshot's window takes when --size does not say.
inline constexpr glm::ivec2 kScreenshotWindowSize{1280, 720};

/// The display settings a windowed run opens with: the saved ones (window size, full screen,
/// vsync) with what the command line asked for (--size, --fullscreen, --windowed) over them for
/// this run only. A screenshot is taken in a window of kScreenshotWindowSize unless it asks
/// otherwise, so the same command gives the same picture on every machine.
GraphicsSettings displayForRun(GraphicsSettings saved, const AppOptions& options);

} // namespace mh
