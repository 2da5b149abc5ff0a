#pragma once

#include "platform/render/Font.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace mh::test {

/// Looks over every shown canvas the way a player sees it at a window size: texts that do not
/// fit their box or are written over each other, buttons of the topmost layer that overlap, and
/// elements that leave the window.
class ScreenAudit {
public:
    /// Reads the fonts the renderer sets texts in; empty faults list it when one is missing.
    ScreenAudit();

    /// One line per fault found, naming the objects, with the canvas fitted to a window of that
    /// size (laid out as CanvasSize says now).
    std::vector<std::string> faults(glm::vec2 windowSize) const;

private:
    std::unique_ptr<Font> body_;
    std::unique_ptr<Font> display_;
};

} // namespace mh::test
