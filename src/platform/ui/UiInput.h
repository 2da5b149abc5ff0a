#pragma once

#include "platform/core/Handles.h"

namespace mh {

/// Feeds the pointer (the mouse, or a touch arriving as the primary button; its position in
/// canvas units) to the UI once a frame: hover and pressed states, clicks, and dragging of scroll
/// views. A click is a release over the button the press began on, as long as no drag took over
/// in between; a press and a release within one frame count as a click too. Hit-testing is
/// UiTree::raycast, the same for every way a click arrives.
class UiInput {
public:
    /// Reads Input and dispatches; the first shown canvas calls it once a frame.
    static void process();

    /// The last click delivered, and how many there have been, so that a driver can tell its
    /// click arrived.
    struct Click {
        HandleId button;
        long serial = 0;
    };
    static Click lastClick();

    /// Pointer moves beyond this many canvas units from the press turn a press on a scroll view
    /// into a drag.
    static constexpr float kDragThreshold = 10.0f;

    /// Forgets the pointer state (tests, a new session).
    static void reset();
};

} // namespace mh
