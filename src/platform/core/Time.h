#pragma once

namespace mh {

/// Frame time as the game's behaviours read it. The engine writes it once per frame.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    /// Scaled time of this frame (the fixed step inside physics ticks).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    /// Scaled game time since start; delayed calls and timed waits count this.
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void setTimeScale(float scale);
    static long frameCount();

    /// Engine side.
    static void reset();
    static void beginFrame(float unscaledDelta);
    static void setInFixedStep(bool inFixed);
};

} // namespace mh
