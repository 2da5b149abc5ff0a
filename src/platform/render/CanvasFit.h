#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSize.h"

#include <glm/vec2.hpp>

namespace mh {

/// Where the canvas (as wide as CanvasSize says) sits in a window: scaled by the smaller of the
/// two factors so it keeps its aspect, and centred, leaving bars on the longer side when the
/// window's aspect is beyond what the canvas follows. Window coordinates are pixels
/// from the top left (y down); canvas coordinates are units from the bottom left (y up).
struct CanvasFit {
    /// Window pixels per canvas unit; 0 for an empty window.
    float scale = 1.0f;
    /// The canvas's top-left corner, in window pixels.
    glm::vec2 offset{0.0f};
    /// The canvas's height in its own units (the y flip pivots on it).
    float canvasHeight = Canvas::kReferenceResolution.y;

    static CanvasFit fit(glm::vec2 windowSize, glm::vec2 reference = CanvasSize::current());
    /// The identity placement for things laid out in window pixels with y up over a window of
    /// that height (immediate-mode labels).
    static CanvasFit pixels(float windowHeight);

    glm::vec2 toWindow(glm::vec2 canvasPoint) const;
    glm::vec2 toCanvas(glm::vec2 windowPoint) const;
};

} // namespace mh
