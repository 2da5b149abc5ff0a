#include "TruckCourse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>

namespace mh::test {
namespace {

constexpr float kKmh = 1.0f / 3.6f;

/// What one truck does on the test courses; each row has a better direction.
struct Figures {
    double toFifty = 0; // s from rest to 50 km/h (lower is better)
    float topSpeed = 0; // km/h (higher)
    float turning = 0;  // m, diameter of the circle at full lock (lower)
    float braking = 0;  // m from 50 km/h to a stop (lower)
    float slope = 0;    // degrees of the steepest dirt slope climbed (higher)
    float mud = 0;      // m, depth of the deepest mud trench crossed (higher)
};

class TruckFiguresTest : public TruckCourse {
protected:
    double zeroToFifty(const TruckSettings& s) {
        flat(s);
        truck->input.throttle = 1;
        return until(60, [&] { return truck->speed() >= 50 * kKmh; });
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
    /// A mud trench `depth` deep with 1:3 walls and a 12 m floor, from rest 10 m before it.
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
        truck->input.throttle = 1;
        return until(60, [&] { return position().z > far + 8.0f; }) >= 0;
    }

    Figures measure(const TruckSettings& s) {
        Figures f;
        f.toFifty = zeroToFifty(s);
        f.topSpeed = topSpeed(s);
        f.turning = turningCircle(s);
        f.braking = brakingDistance(s);
        for (float deg = 10; deg <= 40 && climbs(s, deg); deg += 2.5f)
            f.slope = deg;
        for (float depth = 0.5f; depth <= 3.0f; depth += 0.5f) {
            MudBand mud(10.0f, 10.0f + 6 * depth + 12.0f);
            if (!crossesMud(s, depth, mud)) break;
            f.mud = depth;
        }
        return f;
    }
};

TEST_F(TruckFiguresTest, TheLastTruckBeatsTheFirstOnEveryFigure) {
    const TruckCatalog& catalog = shipped();
    ASSERT_GE(catalog.count(), 2);
    std::printf("%-10s %8s %8s %8s %8s %8s %8s\n", "truck", "0-50 s", "top km/h", "circle m",
                "brake m", "slope °", "mud m");
    std::vector<Figures> all;
    for (const TruckSettings& s : catalog.trucks) {
        all.push_back(measure(s));
        const Figures& f = all.back();
        std::printf("%-10s %8.2f %8.1f %8.1f %8.1f %8.1f %8.1f\n", s.name.c_str(), f.toFifty,
                    f.topSpeed, f.turning, f.braking, f.slope, f.mud);
    }
    const Figures& first = all.front();
    const Figures& last = all.back();
    EXPECT_GT(first.toFifty, 0.0);
    EXPECT_LT(last.toFifty, first.toFifty);
    EXPECT_GT(last.topSpeed, first.topSpeed);
    EXPECT_LT(last.turning, first.turning);
    EXPECT_LT(last.braking, first.braking);
    EXPECT_GT(last.slope, first.slope);
    EXPECT_GT(last.mud, first.mud);
}

} // namespace
} // namespace mh::test
