#pragma once

#include "platform/render/GraphicsSettings.h"

#include <optional>

namespace mh {

class Window;

/// Puts the display part of the graphics settings (full screen, window size, vsync) on the
/// window: all of it the first time (the saved choice at launch), then whatever changes, so the
/// settings screen applies them at once.
class DisplaySettingsSync {
public:
    /// Call once a frame; after the first call it changes the window only where the settings
    /// differ from last time.
    void apply(Window& window, const GraphicsSettings& settings);

private:
    std::optional<GraphicsSettings> applied_;
};

} // namespace mh
