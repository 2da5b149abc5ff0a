#pragma once

#include "platform/render/Font.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace mh::test {

/// Looks over every shown canvas the way a player sees it at a window size: texts that do not
/// fit their box or are written over each other, elements that leave the window or stick out of
/// the panel or button they stand on, things that overlap, and bars where nothing is drawn.
///
/// Overlap is judged between the things a player sees as one: a button, a visible image or a
/// text, taken whole with what stands on it (a backdrop stretched over its parent, an
/// invisible element or an empty group is looked through). What can be pressed stays in plain
/// sight and reach, and so does the driving screen's minimap (the lowest thing on screen): a
/// thing that is or holds a button, or the minimap, overlaps nothing that stands on the same
/// thing (or on the screen's layers), except that the topmost layer lies over the layers below
/// it. Plain pictures and notices may lie over one another (a truck riding its loading bar, a
/// notice over a card), but texts are never written over each other.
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
