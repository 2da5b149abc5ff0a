/*
 * Pins down how a frame-time report turns raw samples and run totals into the figures it prints,
 * and how a scene argument is parsed. A report is built with a fixed frame capacity, fed one time
 * per frame, then given the totals for the whole run. Only after that are percentiles, JSON and
 * text lines read, because the per-frame figures divide the totals by the number of frames kept.
 */
#include "platform/app/ProfileReport.h"

#include "platform/app/ProfileRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace mh {
namespace {

TEST(ProfileTarget, SceneAndOptionalLevel) {
    struct Case {
        const char* text;
        bool valid;
        const char* scene;
        int level;
    };
    const Case cases[] = {
        {"CarrerMode:3", true, "CarrerMode", 3},
        {"RaceMode", true, "RaceMode", 1},
        {"CarrerMode:15", true, "CarrerMode", 15},
        {"", false, "", 0},
        {":3", false, "", 0},
        {"CarrerMode:", false, "", 0},
        {"CarrerMode:0", false, "", 0},
        {"CarrerMode:-2", false, "", 0},
        {"CarrerMode:3x", false, "", 0},
        {"CarrerMode:99999999999", false, "", 0},
    };
    // A rejected text must give an empty optional, so the loop moves on before touching the
    // target. The scene and level in the invalid rows are therefore never compared.
    for (const Case& c : cases) {
        const auto target = parseProfileTarget(c.text);
        ASSERT_EQ(target.has_value(), c.valid) << c.text;
        if (!target) continue;
        EXPECT_EQ(target->scene, c.scene);
        EXPECT_EQ(target->level, c.level);
    }
}

TEST(ProfileReport, PercentilesPerFrameFiguresAndTheJsonKeys) {
    ProfileReport report(200);
    for (int i = 1; i <= 100; ++i)
        report.addFrame(i); // 1..100 ms, in any order it is sorted
    ProfileReport::Totals totals;
    // Section times are in nanoseconds: 250,000,000 ns is 250 ms, and over 100 frames that is the
    // 2.5 ms expected for physics below.
    totals.sections[static_cast<std::size_t>(FrameProfiler::Section::Physics)] = 250'000'000;
    totals.processCpuMs = 800.0;
    totals.drawCalls = 1500;
    totals.triangles = 12345;
    totals.allocations = 0;
    totals.peakRssMb = 120.5;
    report.setTotals(totals);

    // These are exact samples, not interpolated ones. Between 50 and 51 an interpolated median of
    // 1..100 would give 50.5.
    EXPECT_EQ(report.percentile(0.5), 50.0);
    EXPECT_EQ(report.percentile(0.95), 95.0);
    EXPECT_EQ(report.percentile(0.99), 99.0);
    EXPECT_EQ(report.maxFrameMs(), 100.0);

    const auto j = nlohmann::json::parse(report.json());
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items())
        keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    // The whole key set is compared, so adding, renaming or dropping a top-level key fails here.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"allocations_per_frame", "cpu_ms_per_frame", "draw_calls",
                                        "frame_ms", "frames", "peak_rss_mb", "triangles"}));
    EXPECT_EQ(j["frames"], 100);
    EXPECT_EQ(j["frame_ms"]["median"], 50.0);
    EXPECT_EQ(j["frame_ms"]["p99"], 99.0);
    EXPECT_EQ(j["cpu_ms_per_frame"].size(), 5u);
    EXPECT_DOUBLE_EQ(j["cpu_ms_per_frame"]["physics"], 2.5);
    EXPECT_DOUBLE_EQ(j["cpu_ms_per_frame"]["total"], 8.0);
    EXPECT_DOUBLE_EQ(j["draw_calls"], 15.0);
    EXPECT_DOUBLE_EQ(j["triangles"], 123.45);
    EXPECT_EQ(j["allocations_per_frame"], 0.0);
    EXPECT_EQ(report.lines().size(), 6u);
}

TEST(ProfileReport, NoFramesReportsZerosAndAFullBufferDropsTheRest) {
    ProfileReport empty(4);
    EXPECT_EQ(empty.percentile(0.5), 0.0);
    EXPECT_EQ(nlohmann::json::parse(empty.json())["cpu_ms_per_frame"]["total"], 0.0);
    // With room for two frames the third, 30 ms, is discarded, so the maximum stays 2.0 rather
    // than 30.0.
    ProfileReport small(2);
    for (double ms : {1.0, 2.0, 30.0})
        small.addFrame(ms);
    EXPECT_EQ(small.frames(), 2u);
    EXPECT_EQ(small.maxFrameMs(), 2.0);
}

} // namespace
} // namespace mh
