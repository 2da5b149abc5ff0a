#pragma once

#include <glm/vec2.hpp>

namespace mh {

/// The size every canvas is laid out at, in canvas units. It is always 1080 units high; its
/// width follows the window's aspect, so a phone's 19.5:9 screen lays the screens out wider
/// instead of showing bars at the sides. Screens are designed at 1920×1080: panels centred,
/// corner items anchored to their side. Beyond the aspects the screens are laid out for, the
/// width stops and the window shows bars again. Runs without a window keep 1920.
class CanvasSize {
public:
    /// The narrowest and widest aspects the canvas follows. The design's own is the narrowest:
    /// the rewards panel, the settings and the mode cards need all of its 1920 units, so a
    /// 4:3 window shows the design whole with bars above and below.
    static constexpr float kNarrowestAspect = 16.0f / 9.0f;
    static constexpr float kWidestAspect = 2.4f;

    static glm::vec2 current();
    /// The size for a window of that size (the reference size for an empty window).
    static glm::vec2 forWindow(glm::vec2 windowSize);
    /// Lays the canvases out for a window of that size from now on.
    static void follow(glm::vec2 windowSize);
    /// Back to the reference size.
    static void reset();
};

} // namespace mh
