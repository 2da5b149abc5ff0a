/*
 * Builds each fault's line from left to right, a part bringing its separator only when something
 * stands before it, so empty parts leave no stray punctuation.
 */
#include "levelcheck/Fault.h"

#include <cmath>
#include <cstdio>

namespace mh::levelcheck {

std::string metres(float value) {
    char text[32];
    // No "-0.0" for a value that rounds to nothing.
    const float shown = std::round(value * 10.0f) / 10.0f;
    std::snprintf(text, sizeof text, "%.1f", double(shown == 0.0f ? 0.0f : shown));
    return text;
}

std::string Fault::line() const {
    std::string out = file;
    std::string subject = level;
    if (!goal.empty()) subject += (subject.empty() ? "" : ", ") + goal;
    // A position alone gives "at (12.5, -3.0)"; after a level it gives "level 5 at (12.5, -3.0)".
    if (at)
        subject +=
            (subject.empty() ? "at (" : " at (") + metres(at->x) + ", " + metres(at->y) + ")";
    if (!subject.empty()) out += ": " + subject;
    return out + ": " + what;
}

std::vector<std::string> lines(const Faults& faults) {
    std::vector<std::string> out;
    out.reserve(faults.size());
    for (const Fault& f : faults)
        out.push_back(f.line());
    return out;
}

} // namespace mh::levelcheck
