#pragma once

#include "platform/core/FrameProfiler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mh {

/// The figures of one profile run: gathered frame by frame, then summed up as text lines for
/// people and as JSON for scripts.
class ProfileReport {
public:
    /// Room for this many frames is made up front, so recording never allocates.
    explicit ProfileReport(std::size_t expectedFrames);

    /// One measured frame: its wall-clock length.
    void addFrame(double frameMs);
    /// The run's totals over the measured frames.
    struct Totals {
        FrameProfiler::Nanoseconds sections{};
        double processCpuMs = 0.0; // every thread of the process
        std::uint64_t drawCalls = 0;
        std::uint64_t triangles = 0;
        std::uint64_t allocations = 0;
        double peakRssMb = 0.0;
    };
    void setTotals(const Totals& totals) { totals_ = totals; }

    std::size_t frames() const { return frameMs_.size(); }
    /// The frame time below which `fraction` (0..1) of the frames lie, in ms (nearest rank).
    double percentile(double fraction) const;
    double maxFrameMs() const;

    /// One line per figure, for the terminal.
    std::vector<std::string> lines() const;
    /// The same figures under the keys scripts read.
    std::string json() const;

private:
    double perFrame(double total) const;

    std::vector<double> frameMs_;
    Totals totals_;
};

} // namespace mh
