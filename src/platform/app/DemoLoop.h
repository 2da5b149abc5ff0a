#pragma once

#include <string>

namespace mh {

class Runtime;

/// The attract mode: the autopilot plays the game's demo level, and once the level has ended
/// (another scene has stood for a few seconds) plays it again. The run keeps its store in
/// memory, so a demo never touches the player's save.
class DemoLoop {
public:
    explicit DemoLoop(Runtime& runtime);
    /// Opens the level now; then once a frame, after the runtime's frame.
    void start();
    void frame(float unscaledDelta);

private:
    Runtime& runtime_;
    std::string scene_;
    int level_ = 1;
    float elsewhere_ = 0.0f;
    float shown_ = 0.0f; // seconds the level has been on screen
    bool pressedOn_ = false;
};

} // namespace mh
