#pragma once

#include <glm/vec2.hpp>

namespace mh {

/// The canvas units that cover the window. They are always 1080 high; their width follows the
/// window's aspect, so a window of any shape, from an old 5:4 monitor to a 21:9 one, is covered
/// edge to edge with no bars. Where that is narrower than the 1920-wide design, the screens are
/// laid out at the design's width and drawn scaled down (RectTransform::rootLayout). Beyond the
/// aspects followed, the width stops and the window shows bars. Runs without a window keep 1920.
class CanvasSize {
public:
    /// The narrowest and widest aspects the canvas follows.
    static constexpr float kNarrowestAspect = 5.0f / 4.0f;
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
