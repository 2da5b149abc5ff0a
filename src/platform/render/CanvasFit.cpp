/*
 * Places the canvas in a window and converts points both ways, flipping y about canvasHeight. fit
 * and pixels set the scale and offset that toWindow and toCanvas use.
 */
#include "platform/render/CanvasFit.h"

#include <algorithm>

namespace mh {

CanvasFit CanvasFit::fit(glm::vec2 windowSize, glm::vec2 reference) {
    CanvasFit f;
    f.canvasHeight = reference.y;
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f || reference.x <= 0.0f ||
        reference.y <= 0.0f) {
        f.scale = 0.0f;
        return f;
    }
    // A 1000 by 500 window and a 200 by 200 reference give scale 2.5 and offset (250, 0).
    f.scale = std::min(windowSize.x / reference.x, windowSize.y / reference.y);
    f.offset = (windowSize - reference * f.scale) * 0.5f;
    return f;
}

CanvasFit CanvasFit::pixels(float windowHeight) {
    CanvasFit f;
    f.scale = 1.0f;
    f.canvasHeight = windowHeight;
    return f;
}

glm::vec2 CanvasFit::toWindow(glm::vec2 p) const {
    return {offset.x + p.x * scale, offset.y + (canvasHeight - p.y) * scale};
}

glm::vec2 CanvasFit::toCanvas(glm::vec2 p) const {
    // fit leaves scale at 0 for an empty window, which must not be divided by.
    if (scale <= 0.0f) return {0.0f, 0.0f};
    return {(p.x - offset.x) / scale, canvasHeight - (p.y - offset.y) / scale};
}

} // namespace mh
