#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace mh {

/// Where the main thread's time in a frame goes, for the profile mode. Off unless a profile
/// run switches it on; then every section costs two clock reads and allocates nothing.
class FrameProfiler {
public:
    enum class Section : int { Logic, Physics, Render, Ui, Count };
    using Nanoseconds = std::array<std::int64_t, static_cast<std::size_t>(Section::Count)>;

    static void setEnabled(bool enabled);
    static bool enabled() { return enabled_; }
    /// Time spent in each section since the last reset, nested sections taken out of the
    /// section around them.
    static const Nanoseconds& totals() { return totals_; }
    static void reset();

    /// Charges the time until it goes to its section (and not to the one it interrupts).
    class Scope {
    public:
        explicit Scope(Section section) {
            if (enabled_) enter(section);
        }
        ~Scope() {
            if (active_) leave();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        void enter(Section section);
        void leave();
        Section outer_ = Section::Count;
        bool active_ = false;
    };

private:
    using Clock = std::chrono::steady_clock;
    static void charge(Clock::time_point now);

    static inline bool enabled_ = false;
    static inline Nanoseconds totals_{};
    static inline Section current_ = Section::Count; // Count: outside every section
    static inline Clock::time_point since_{};
};

} // namespace mh
