#include "menus/TruckFigures.h"
#include "platform/vehicle/TruckCourse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <string>

namespace mh::test {
namespace {

constexpr float kKmh = 1.0f / 3.6f;

/// What one truck does on the test courses.
enum Figure { ToFifty, TopSpeed, Turning, Braking, Slope, Mud, kFigures };
using Figures = std::array<float, kFigures>;

struct FigureKind {
    const char* heading;
    bool higherIsBetter;
    /// The courses search slopes and trenches in steps (0: measured outright), so two trucks
    /// that read the same may lie up to one step apart.
    float step;
    /// How far `a` is ahead of `b`.
    float lead(float a, float b) const { return higherIsBetter ? a - b : b - a; }
};
constexpr std::array<FigureKind, kFigures> kKinds{{
    {"0-50 s", false, 0.0f}, // from rest to 50 km/h
    {"top km/h", true, 0.0f},
    {"circle m", false, 0.0f}, // diameter at full lock
    {"brake m", false, 0.0f},  // from 50 km/h to a stop
    {"slope °", true, 2.5f},   // steepest dirt slope climbed
    {"mud m", true, 0.5f},     // deepest mud trench crossed
}};

/// The figure of the driving each bar of the shop stands for.
struct Promise {
    TruckFigures::Figure bar;
    Figure figure;
};
constexpr Promise kPromises[] = {
    {TruckFigures::Speed, TopSpeed},
    {TruckFigures::Acceleration, ToFifty},
    {TruckFigures::Acceleration, Slope},
    {TruckFigures::Grip, Braking},
    {TruckFigures::Mud, Mud},
};
constexpr float kLevelBars = 0.01f;   // bars this close read as the same length
constexpr float kLevelFigure = 0.05f; // and then the figures agree within this share

class ShopBarsAgainstDrivingTest : public TruckCourse {
protected:
    float zeroToFifty(const TruckSettings& s) {
        flat(s);
        truck->input.throttle = 1;
        return float(until(60, [&] { return truck->speed() >= 50 * kKmh; }));
    }
    float topSpeed(const TruckSettings& s) {
        flat(s);
        truck->input.throttle = 1;
        float best = 0;
        until(100, [&] {
            best = std::max(best, truck->speed());
            return false;
        });
        return best / kKmh;
    }
    float turningCircle(const TruckSettings& s) {
        flat(s);
        truck->input.steer = 1;
        until(12, [&] {
            cruise(3);
            return false;
        });
        glm::vec2 lo(1e9f), hi(-1e9f);
        until(14, [&] {
            cruise(3);
            const glm::vec3 p = position();
            lo = glm::min(lo, glm::vec2(p.x, p.z));
            hi = glm::max(hi, glm::vec2(p.x, p.z));
            return false;
        });
        return 0.5f * ((hi.x - lo.x) + (hi.y - lo.y)) + s.track;
    }
    float brakingDistance(const TruckSettings& s) {
        flat(s);
        truck->input.throttle = 1;
        if (until(60, [&] { return truck->speed() >= 50 * kKmh; }) < 0) return 1e9f;
        truck->input.throttle = 0;
        truck->input.brake = 1;
        const float from = position().z;
        until(20, [&] { return truck->speed() < 0.1f; });
        truck->input.brake = 0;
        return position().z - from;
    }
    /// From rest 10 m before the foot, full throttle, up 10 m of height.
    bool climbs(const TruckSettings& s, float degrees) {
        const float rise = std::tan(glm::radians(degrees));
        const float length = 10.0f / rise;
        terrain(s, 60.0f + length,
                [=](float z) { return std::clamp(z - 10.0f, 0.0f, length) * rise; });
        truck->input.throttle = 1;
        return until(40, [&] { return position().y > 9.5f; }) >= 0;
    }
    /// A mud trench `depth` deep with 1:3 walls and a 12 m floor, from rest 10 m before it, at
    /// a walking pace with as much throttle as that takes: at full throttle a truck leaps the near
    /// lip, and how it lands decides more than how it pulls in mud.
    bool crossesMud(const TruckSettings& s, float depth, const MudBand& mud) {
        const float wall = depth * 3.0f;
        const float far = 10.0f + 2 * wall + 12.0f;
        terrain(
            s, far + 40.0f,
            [=](float z) {
                if (z <= 10.0f || z >= far) return 0.0f;
                return -std::min({depth, (z - 10.0f) / 3.0f, (far - z) / 3.0f});
            },
            &mud);
        return until(60, [&] {
                   cruise(3);
                   return position().z > far + 8.0f;
               }) >= 0;
    }

    Figures measure(const TruckSettings& s) {
        Figures f{};
        f[ToFifty] = zeroToFifty(s);
        f[TopSpeed] = topSpeed(s);
        f[Turning] = turningCircle(s);
        f[Braking] = brakingDistance(s);
        for (float deg = 10; deg <= 40 && climbs(s, deg); deg += kKinds[Slope].step)
            f[Slope] = deg;
        for (float depth = 0.5f; depth <= 3.0f; depth += kKinds[Mud].step) {
            MudBand mud(10.0f, 10.0f + 6 * depth + 12.0f);
            if (!crossesMud(s, depth, mud)) break;
            f[Mud] = depth;
        }
        return f;
    }
};

TEST_F(ShopBarsAgainstDrivingTest, EveryBarOfTheShopRanksTheTrucksAsTheyDrive) {
    const std::vector<TruckSettings>& trucks = shipped().trucks;
    ASSERT_GE(trucks.size(), 2u);
    const std::vector<TruckFigures> bars = TruckFigures::of(trucks);
    std::printf("%-10s", "truck");
    for (const FigureKind& k : kKinds)
        std::printf(" %9s", k.heading);
    std::printf("\n");
    std::vector<Figures> driven;
    for (const TruckSettings& s : trucks) {
        driven.push_back(measure(s));
        std::printf("%-10s", s.name.c_str());
        for (float v : driven.back())
            std::printf(" %9.2f", v);
        std::printf("\n");
        EXPECT_GT(driven.back()[ToFifty], 0.0f) << s.name << " never reaches 50 km/h";
    }

    for (const Promise& p : kPromises) {
        const FigureKind& kind = kKinds[p.figure];
        for (std::size_t i = 0; i < trucks.size(); ++i)
            for (std::size_t j = i + 1; j < trucks.size(); ++j) {
                // `hi` has the longer bar, or the same.
                const bool swap = bars[i].bars[p.bar] < bars[j].bars[p.bar];
                const std::size_t hi = swap ? j : i, lo = swap ? i : j;
                const float a = driven[hi][p.figure], b = driven[lo][p.figure];
                const std::string pair = trucks[hi].name + " " + std::to_string(a) + " against " +
                                         trucks[lo].name + " " + std::to_string(b) + ", " +
                                         kind.heading;
                if (bars[hi].bars[p.bar] - bars[lo].bars[p.bar] < kLevelBars) {
                    EXPECT_LE(std::abs(a - b), std::max(kind.step, kLevelFigure * std::max(a, b)))
                        << "level bars: " << pair;
                    continue;
                }
                if (kind.step > 0)
                    EXPECT_GE(kind.lead(a, b), 0.0f) << "a longer bar: " << pair;
                else
                    EXPECT_GT(kind.lead(a, b), 0.0f) << "a longer bar: " << pair;
            }
    }
    // The shop's last truck beats its first outright, on the turning circle too, which no bar
    // shows.
    for (std::size_t f = 0; f < kFigures; ++f)
        EXPECT_GT(kKinds[f].lead(driven.back()[f], driven.front()[f]), 0.0f) << kKinds[f].heading;
}

} // namespace
} // namespace mh::test
