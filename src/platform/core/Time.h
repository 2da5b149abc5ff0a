#pragma once

namespace mh {

/// Frame time as the game's behaviours read it. The engine writes it once per frame.
class Time {
public:
    static constexpr float kFixedDeltaTime = 1.0f / 60.0f;
    /// A frame runs at most this many fixed steps; time beyond them is dropped, so a slow frame
    /// slows the game down instead of piling up ever more steps.
    static constexpr int kMaxFixedStepsPerFrame = 4;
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
    /// How far the game has run past the last fixed step, as a fraction of a step (0..1): the
    /// renderer draws moving bodies that far between their last two physics poses.
    static float fixedStepFraction();
    /// Fixed steps run since the start.
    static long fixedStepCount();

    /// Engine side.
    static void reset();
    static void beginFrame(float unscaledDelta);
    static void setInFixedStep(bool inFixed);
    static void setFixedStepFraction(float fraction);
};

} // namespace mh
