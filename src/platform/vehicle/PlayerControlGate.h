#pragma once

#include "platform/core/Behaviour.h"

namespace mh {

/// Whether the player may drive now. The level's behaviours hold the controls back while a
/// countdown runs, a help panel stands in for them, the game is paused or time is up; each hold
/// belongs to the behaviour that made it, so a scene that goes takes its holds with it.
class PlayerControlGate {
public:
    enum class Reason { Countdown, Help, Pause, TimeUp };

    static void hold(const Behaviour& by, Reason reason);
    static void release(const Behaviour& by, Reason reason);
    /// No live hold at all: the player's own devices count.
    static bool open();
    /// No live hold but help panels: a test or demo driver goes on behind a help panel.
    static bool openBehindHelp();
    static void clear();
};

} // namespace mh
