#pragma once

#include "platform/app/DemoPlaylist.h"

#include <cstddef>

namespace mh {

class Runtime;

/// The attract mode: the autopilot plays the game's playlist entry after entry and round again.
/// A turn ends when its scene has given way to another (its results) for a few seconds, or when
/// it has stood for its entry's time. A player's key, click, touch or gamepad button ends the
/// demo and opens the playlist's menu; the press is taken before the game sees it, so it
/// neither pauses the level nor presses a button on its way out. The run keeps its store in
/// memory, so a demo never touches the player's save.
class DemoLoop {
public:
    /// Plays the game's own playlist.
    explicit DemoLoop(Runtime& runtime);
    DemoLoop(Runtime& runtime, DemoPlaylist playlist);
    ~DemoLoop();
    DemoLoop(const DemoLoop&) = delete;
    DemoLoop& operator=(const DemoLoop&) = delete;

    /// Opens the first entry now, and from then on looks for a press before each frame's input
    /// is fed (the runtime's beforeFrame).
    void start();
    /// Once a frame, after the runtime's frame.
    void frame(float unscaledDelta);

private:
    struct PressWatch;

    void play(std::size_t index);
    void leave();

    Runtime& runtime_;
    DemoPlaylist playlist_;
    std::size_t index_ = 0;
    float shown_ = 0.0f;     // seconds the entry's scene has stood
    float elsewhere_ = 0.0f; // seconds another scene (the entry's results) has stood since
    bool pressedOn_ = false;
    bool playing_ = false;
};

} // namespace mh
