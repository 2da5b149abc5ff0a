/*
 * Splits time among nested sections: each enter or leave charges the time since the last switch to
 * the section running until then.
 */
#include "platform/core/FrameProfiler.h"

namespace mh {

void FrameProfiler::setEnabled(bool enabled) {
    enabled_ = enabled;
    current_ = Section::Count;
    reset();
}

void FrameProfiler::reset() {
    totals_.fill(0);
}

void FrameProfiler::charge(Clock::time_point now) {
    if (current_ != Section::Count)
        totals_[static_cast<std::size_t>(current_)] +=
            std::chrono::duration_cast<std::chrono::nanoseconds>(now - since_).count();
    // Moves on outside a section too, so that gap is charged to nobody.
    since_ = now;
}

void FrameProfiler::Scope::enter(Section section) {
    charge(Clock::now());
    outer_ = current_;
    current_ = section;
    active_ = true;
}

void FrameProfiler::Scope::leave() {
    charge(Clock::now());
    current_ = outer_;
}

} // namespace mh
