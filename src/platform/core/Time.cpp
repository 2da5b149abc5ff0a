/*
 * Keeps the game's clocks in one shared state that the static accessors read. beginFrame() moves
 * the scaled and unscaled clocks on together and counts the frame. While the fixed-step flag is
 * set, deltaTime() answers with the fixed step instead of the frame's own delta.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace mh {
namespace {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    long frameCount = 0;
    bool inFixedStep = false;
    float fixedStepFraction = 0;
    long fixedStepCount = 0;
};

TimeState& state() {
    static TimeState s;
    return s;
}

} // namespace

float Time::deltaTime() {
    auto& s = state();
    return s.inFixedStep ? kFixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
double Time::time() {
    return state().time;
}
double Time::unscaledTime() {
    return state().unscaledTime;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::setTimeScale(float scale) {
    // A negative scale becomes 0, so scaled time can stop but not run backwards.
    state().timeScale = std::max(0.0f, scale);
}
long Time::frameCount() {
    return state().frameCount;
}

void Time::reset() {
    state() = TimeState{};
}

void Time::beginFrame(float unscaledDelta) {
    auto& s = state();
    s.unscaledDeltaTime = std::max(0.0f, unscaledDelta);
    // The cap applies after scaling and to game time only: a 0.5 s frame at scale 1 adds about
    // 0.333 to time but the full 0.5 to unscaledTime.
    s.deltaTime = std::min(s.unscaledDeltaTime * s.timeScale, kMaximumDeltaTime);
    s.time += s.deltaTime;
    s.unscaledTime += s.unscaledDeltaTime;
    ++s.frameCount;
}

void Time::setInFixedStep(bool inFixed) {
    auto& s = state();
    // Counts only the change from false to true, so the flag must be cleared between two steps for
    // both to count.
    if (inFixed && !s.inFixedStep) ++s.fixedStepCount;
    s.inFixedStep = inFixed;
}

long Time::fixedStepCount() {
    return state().fixedStepCount;
}

float Time::fixedStepFraction() {
    return state().fixedStepFraction;
}
void Time::setFixedStepFraction(float fraction) {
    state().fixedStepFraction = std::clamp(fraction, 0.0f, 1.0f);
}

} // namespace mh
