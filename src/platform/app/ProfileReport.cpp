/*
 * Collects frame times and run totals, then formats them twice, as text and as JSON. addFrame()
 * fills the list during the run, and setTotals() supplies the sums once it is over. Both outputs
 * share percentile(), maxFrameMs() and perFrame(), so they agree apart from rounding. With no
 * frames recorded, those three give 0, not a division by zero.
 */
#include "platform/app/ProfileReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace mh {
namespace {

using Section = FrameProfiler::Section;

double ms(std::int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

// Text past 255 characters is cut off. The values must match the pattern's conversions exactly,
// since snprintf does not convert them: %zu needs a size_t, %.1f a double.
std::string format(const char* pattern, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

/// Three decimals are more than the clock can tell apart; JSON readers need no more.
double rounded(double v) {
    // 1.23456 becomes 1234.56, then 1235, then 1.235.
    return std::round(v * 1000.0) / 1000.0;
}

} // namespace

ProfileReport::ProfileReport(std::size_t expectedFrames) {
    frameMs_.reserve(expectedFrames);
}

void ProfileReport::addFrame(double frameMs) {
    // A full list drops the frame, because growing would allocate in the middle of the
    // measurement.
    if (frameMs_.size() < frameMs_.capacity()) frameMs_.push_back(frameMs);
}

double ProfileReport::percentile(double fraction) const {
    if (frameMs_.empty()) return 0.0;
    // Sorts a copy, so the recorded frames keep their order and the method can stay const.
    std::vector<double> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank, counted from 1: with 10 frames, 0.95 gives ceil(9.5) = 10, index 9, the
    // slowest frame; 0.5 gives rank 5, index 4.
    const double rank =
        std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size()));
    // A fraction of 0 gives rank 0, and subtracting 1 from that as an unsigned number would wrap
    // around.
    const std::size_t index = rank < 1.0 ? 0 : static_cast<std::size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

double ProfileReport::maxFrameMs() const {
    return frameMs_.empty() ? 0.0 : *std::max_element(frameMs_.begin(), frameMs_.end());
}

double ProfileReport::perFrame(double total) const {
    return frameMs_.empty() ? 0.0 : total / static_cast<double>(frameMs_.size());
}

std::vector<std::string> ProfileReport::lines() const {
    const auto& s = totals_.sections;
    auto section = [&](Section which) { return perFrame(ms(s[static_cast<std::size_t>(which)])); };
    return {
        format("frames: %zu", frames()),
        format("frame time: median %.3f ms, p95 %.3f ms, p99 %.3f ms, max %.3f ms", percentile(0.5),
               percentile(0.95), percentile(0.99), maxFrameMs()),
        format("cpu per frame: logic %.3f ms, physics %.3f ms, render %.3f ms, ui %.3f ms, "
               "all threads %.3f ms",
               section(Section::Logic), section(Section::Physics), section(Section::Render),
               section(Section::Ui), perFrame(totals_.processCpuMs)),
        format("draw calls per frame: %.1f, triangles per frame: %.0f",
               perFrame(static_cast<double>(totals_.drawCalls)),
               perFrame(static_cast<double>(totals_.triangles))),
        format("heap allocations per frame: %.2f",
               perFrame(static_cast<double>(totals_.allocations))),
        format("peak RSS: %.1f MB", totals_.peakRssMb),
    };
}

std::string ProfileReport::json() const {
    const auto& s = totals_.sections;
    // Rounds after dividing, so small costs survive: 1 ms over 60 frames is reported as 0.017.
    auto section = [&](Section which) {
        return rounded(perFrame(ms(s[static_cast<std::size_t>(which)])));
    };
    // The ordered variant writes keys in the order they are added here; the plain json type would
    // sort them.
    nlohmann::ordered_json j;
    j["frames"] = frames();
    j["frame_ms"] = {{"median", rounded(percentile(0.5))},
                     {"p95", rounded(percentile(0.95))},
                     {"p99", rounded(percentile(0.99))},
                     {"max", rounded(maxFrameMs())}};
    j["cpu_ms_per_frame"] = {{"logic", section(Section::Logic)},
                             {"physics", section(Section::Physics)},
                             {"render", section(Section::Render)},
                             {"ui", section(Section::Ui)},
                             {"total", rounded(perFrame(totals_.processCpuMs))}};
    j["draw_calls"] = rounded(perFrame(static_cast<double>(totals_.drawCalls)));
    j["triangles"] = rounded(perFrame(static_cast<double>(totals_.triangles)));
    j["allocations_per_frame"] = rounded(perFrame(static_cast<double>(totals_.allocations)));
    j["peak_rss_mb"] = rounded(totals_.peakRssMb);
    return j.dump(2) + "\n";
}

} // namespace mh
