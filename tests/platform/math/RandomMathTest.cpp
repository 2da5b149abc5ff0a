/*
 * Checks the random helpers by drawing many samples from generators with fixed seeds, so repeated
 * runs of one build see the same draws and the statistical limits don't fail now and then.
 */
#include "platform/math/RandomMath.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace mh {
namespace {

TEST(RandomMathTest, UniformInclusiveStaysInBoundsAndCoversThem) {
    std::mt19937 rng(7);
    float lo = 10.0f;
    float hi = -10.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = uniformInclusive(rng, 0.1f, 0.2f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.2f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // About 20 of the 20000 draws should fall in the outermost 0.0001 at each end of the 0.1 wide
    // range.
    EXPECT_LT(lo, 0.1001f);
    EXPECT_GT(hi, 0.1999f);
    EXPECT_EQ(uniformInclusive(rng, 3.0f, 3.0f), 3.0f);
    // A reversed range gives its first bound.
    EXPECT_EQ(uniformInclusive(rng, 4.0f, 2.0f), 4.0f);
}

TEST(RandomMathTest, SameSeedSameDraws) {
    std::mt19937 a(42);
    std::mt19937 b(42);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(insideUnitSphere(a), insideUnitSphere(b));
}

TEST(RandomMathTest, InsideUnitSphereFillsTheBallEvenly) {
    std::mt19937 rng(1234);
    // At this count the inner share has a standard deviation of about 0.0037, so the tolerance of
    // 0.02 is over five of them.
    const int n = 8000;
    int inner = 0;
    int negativeX = 0;
    glm::vec3 sum(0.0f);
    for (int i = 0; i < n; ++i) {
        const glm::vec3 p = insideUnitSphere(rng);
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        if (glm::length(p) < 0.5f) ++inner;
        if (p.x < 0.0f) ++negativeX;
        sum += p;
    }
    // Uniform in volume: an eighth lies within half the radius (not a quarter or a half).
    EXPECT_NEAR(inner / float(n), 0.125f, 0.02f);
    EXPECT_NEAR(negativeX / float(n), 0.5f, 0.03f);
    // The mean point also shows a lean along y or z, which the count of negative x can't.
    EXPECT_LT(glm::length(sum / float(n)), 0.05f);
}

} // namespace
} // namespace mh
