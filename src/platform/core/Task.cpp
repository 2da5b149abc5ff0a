/*
 * Drives coroutines across frames by polling. Awaiting a wait type stores a condition in the
 * coroutine's promise, and later advance() calls test that condition and resume the coroutine once
 * it holds. begin() makes the first resume, as a task is created suspended; both return true while
 * work is left.
 */
#include "platform/core/Task.h"

#include "platform/core/Time.h"

namespace mh {
namespace {
// Accumulated frame times are sums of floats: allow for rounding at the boundary.
constexpr double kEpsilon = 1e-6;
} // namespace

bool WaitCondition::satisfied() const {
    switch (kind) {
    case Kind::None:
        return true;
    case Kind::ScaledSeconds:
        return Time::time() + kEpsilon >= until;
    case Kind::UnscaledSeconds:
        return Time::unscaledTime() + kEpsilon >= until;
    case Kind::NextFrame:
        return Time::frameCount() > frame;
    case Kind::Until:
        return predicate();
    }
    return true;
}

Task::promise_type::~promise_type() = default;

bool Task::begin() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    return !handle_.done();
}

bool Task::advance() {
    if (!handle_ || handle_.done()) return false;
    auto& p = handle_.promise();
    if (p.child) {
        if (p.child->advance()) return true;
        // The finished child is freed before the parent resumes, because the parent may at once
        // await another nested task and fill this slot again.
        p.child.reset();
        handle_.resume();
        return !handle_.done();
    }
    if (!p.wait.satisfied()) return true;
    // Cleared before the resume, since the coroutine may store its next wait while it runs;
    // clearing afterwards would lose it.
    p.wait = {};
    handle_.resume();
    return !handle_.done();
}

void WaitForSeconds::await_suspend(Task::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w.kind = WaitCondition::Kind::ScaledSeconds;
    w.until = Time::time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Task::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w.kind = WaitCondition::Kind::UnscaledSeconds;
    w.until = Time::unscaledTime() + seconds;
}

void NextFrame::await_suspend(Task::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w.kind = WaitCondition::Kind::NextFrame;
    w.frame = Time::frameCount();
}

void WaitUntil::await_suspend(Task::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = WaitCondition::Kind::Until;
    w.predicate = predicate;
}

} // namespace mh
