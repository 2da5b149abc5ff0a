#pragma once

#include <functional>
#include <utility>

namespace mh {

/// Puts each drawn frame on the window: at once, or, when the frame loop has no time to spare,
/// held until the next frame's start (its logic, the sun's map and its UI) has been sent. A
/// software driver then finishes the held picture while that start is worked out, rather than
/// the game waiting for the picture and the driver for the game in turn. A held frame reaches
/// the screen that much later, so the loop holds none while it has time to sleep.
class FramePresenter {
public:
    /// `swap` puts the back buffer on screen (the window's buffer swap).
    explicit FramePresenter(std::function<void()> swap) : swap_(std::move(swap)) {}

    /// After a frame is drawn: shows it now, or holds it until showHeld().
    void frameDrawn(bool hold);
    /// Shows the held frame; nothing when none is held. Before the window is drawn over.
    void showHeld();

private:
    std::function<void()> swap_;
    bool held_ = false;
};

} // namespace mh
