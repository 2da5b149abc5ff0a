/*
 * Holds one canvas size shared by all callers, starting at the reference size and replaced by
 * follow or reset.
 */
#include "platform/ui/CanvasSize.h"

#include "platform/ui/Canvas.h"

#include <algorithm>

namespace mh {
namespace {

glm::vec2& size() {
    static glm::vec2 s = Canvas::kReferenceResolution;
    return s;
}

} // namespace

glm::vec2 CanvasSize::current() {
    return size();
}

glm::vec2 CanvasSize::forWindow(glm::vec2 window) {
    const glm::vec2 reference = Canvas::kReferenceResolution;
    // Written as a negation so that NaN sides also give the reference size.
    if (!(window.x > 0.0f && window.y > 0.0f)) return reference;
    // 1280×960 is raised to 16:9 and gives 1920×1080; 2340×1080 stays at 2.167 and gives
    // 2340×1080.
    const float aspect = std::clamp(window.x / window.y, kNarrowestAspect, kWidestAspect);
    return {reference.y * aspect, reference.y};
}

void CanvasSize::follow(glm::vec2 windowSize) {
    size() = forWindow(windowSize);
}

void CanvasSize::reset() {
    size() = Canvas::kReferenceResolution;
}

} // namespace mh
