/*
 * Checks the life of a single shake: when it draws a new random offset, how it moves toward that
 * offset, and when it ends. Each frame the fixture's driver asks the manager for the combined
 * result, which steps the running processors and reports whether a new offset was drawn. The tests
 * compare that result with the fields of the processors themselves. Random draws are either seeded
 * or checked by ranges, and times are counted in frames of 1/60 s.
 */
#include "ShakeFixture.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"

#include <glm/geometric.hpp>

namespace mh::test {
namespace {

using MoveType = ShakeInfo::ValueMovementType;

class ShakeProcessorTest : public ShakeFixture {};

TEST_F(ShakeProcessorTest, DefaultPresetDrawsAtOnceInsideThePositiveUnitCube) {
    // Nothing prepared and a limit of 200, so that the whole sample can run at once.
    build({}, 0, 200);
    Random::seed(7);
    std::vector<ShakeProcessor*> shakes;
    for (int i = 0; i < 200; ++i)
        shakes.push_back(manager->AddShake("Bump"));
    frames(1);

    ASSERT_TRUE(last().DoProcessShake);
    glm::vec3 sum(0.0f);
    int negativeDraws = 0;
    // The drawn angles are weighted by a curve: 2 and 4 degrees are divided by 360, eased and
    // multiplied back. The ease starts slowly, so the real bounds lie well below 2 and 4.
    const float rotLow = Curve::easeInOut(0, 0, 1, 1).evaluate(2.0f / 360.0f) * 360.0f;
    const float rotHigh = Curve::easeInOut(0, 0, 1, 1).evaluate(4.0f / 360.0f) * 360.0f;
    for (ShakeProcessor* p : shakes) {
        ASSERT_NE(p, nullptr);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(p->rndPos[axis], 0.0f);
            EXPECT_LE(p->rndPos[axis], 1.0f);
            EXPECT_GE(p->rndRot[axis], rotLow * 0.999f);
            EXPECT_LE(p->rndRot[axis], rotHigh * 1.001f);
        }
        // A weight of 0 makes the coordinate exactly zero, so the plain comparison is enough to
        // count these draws.
        if (p->rndPos.x == 0.0f) ++negativeDraws;
        // Lerp from zero by the frame time at the default speed of 1.
        EXPECT_NEAR(glm::distance(p->ShakeLocalPos, p->rndPos * kStep), 0.0f, 1e-6f);
        sum += p->ShakeLocalPos;
    }
    // About half of the points lie on the negative x side, all weighted to 0.
    EXPECT_GT(negativeDraws, 60);
    // With an even chance, 200 draws average 100 with a standard deviation of about 7, so both
    // bounds are more than five deviations away.
    EXPECT_LT(negativeDraws, 140);
    EXPECT_NEAR(glm::distance(last().ShakeLocalPos, sum), 0.0f, 1e-5f);
    // Positions are added up but rotations are not: the processor visited last sets the result,
    // and that is the first one started.
    EXPECT_EQ(last().ShakeLocalRot, shakes.front()->ShakeLocalRot); // walked back to front
}

TEST_F(ShakeProcessorTest, DrawsAreSpacedBySampleTimeAndTheShakeEndsOnTime) {
    build({});
    ShakeProcessor* shake = manager->AddShake("Bump");
    ASSERT_NE(shake, nullptr);
    GameObject* go = &shake->gameObject();
    EXPECT_TRUE(go->activeSelf());

    // A draw that comes out zero (the point fell on the negative side of every axis) is
    // drawn again in the next frame; any other waits 0.1 to 0.2 s.
    std::vector<int> drawFrames;
    std::vector<bool> drewZero;
    for (int i = 0; i < 57; ++i) { // 0.95 s
        frames(1);
        // The flag is set only in frames with a new draw, which is what makes it usable for
        // measuring the gaps.
        if (!last().DoProcessShake) continue;
        drawFrames.push_back(i);
        drewZero.push_back(shake->rndPos == glm::vec3(0.0f));
    }
    // Even with the longest gap of 13 frames, draws at 0, 13, 26, 39 and 52 fit into the 57
    // frames.
    ASSERT_GE(drawFrames.size(), 5u);
    EXPECT_EQ(drawFrames.front(), 0);
    for (std::size_t i = 1; i < drawFrames.size(); ++i) {
        int gap = drawFrames[i] - drawFrames[i - 1];
        if (drewZero[i - 1]) {
            EXPECT_EQ(gap, 1) << i;
        } else {
            // At 60 frames a second 0.1 s is 6 frames and 0.2 s is 12. One more is allowed because
            // a draw that falls due between two frames waits for the next.
            EXPECT_GE(gap, 6) << i;  // 0.1 s
            EXPECT_LE(gap, 13) << i; // 0.2 s, and the frame after
        }
    }
    // Between draws the processor still moves its own offset, toward the same target.
    EXPECT_NE(shake->ShakeLocalPos, glm::vec3(0.0f));
    EXPECT_EQ(runningShakes("Bump"), 1);

    // Makes 62 frames, about 1.03 s, just past the default duration of 1 s.
    frames(5);
    EXPECT_EQ(runningShakes("Bump"), 0);
    // The object is handed back to the pool rather than destroyed, so the pointers taken at the
    // start can still be read.
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(pool->allUsedMap.empty());
    EXPECT_EQ(shake->CurrentShakeDuration, 0.0f);
}

TEST_F(ShakeProcessorTest, PositionAndRotationMoveByTheirOwnTypes) {
    struct Case {
        MoveType pos, rot;
    };
    // The values 7 and -1 match no movement type. Each is used for one of the two, which shows
    // that an unknown type for the position does not disturb the rotation, and the other way
    // round.
    const Case cases[] = {
        {MoveType::LerpType, MoveType::LerpType},
        {MoveType::SlerpType, MoveType::MoveTowardsType},
        {MoveType::MoveTowardsType, MoveType::LerpType},
        {static_cast<MoveType>(7), MoveType::SlerpType},
        {MoveType::LerpType, static_cast<MoveType>(-1)},
    };
    for (const Case& c : cases) {
        // Building again for each case gives a processor that starts from a zero offset, which the
        // expected values below rely on.
        build([&](ShakeInfo& bump, ShakeInfo&) {
            bump.ValueMovementTypePos = c.pos;
            bump.ValueMovementTypeRot = c.rot;
            // Starts and ends at 3, so the speed is constant and the step does not depend on the
            // age of the shake.
            bump.ShakeSpeed = Curve::easeInOut(0, 3, 1, 3);
            // Large angles keep a wrong movement type well clear of the tolerance in the last
            // check.
            bump.MinRotation = glm::vec3(90.0f);
            bump.MaxRotation = glm::vec3(180.0f);
        });
        Random::seed(11);
        ShakeProcessor* p = manager->AddShake("Bump");
        ASSERT_NE(p, nullptr);
        frames(1);
        // The position step is 3 / 60 = 0.05. A target nearer than that would be reached early,
        // and one at zero could not be normalized.
        ASSERT_GT(glm::length(p->rndPos), 0.05f); // this seed draws a usable offset

        const float f = kStep * 3.0f;
        // The rotation speed is not tuned above, so this is the preset's default of 10.
        const float g = kStep * 10.0f;
        auto expected = [](MoveType type, const glm::vec3& target, float step) {
            switch (type) {
            case MoveType::LerpType:
                return target * clamp01(step);
            case MoveType::SlerpType:
                return target * clamp01(step); // the same, from zero
            case MoveType::MoveTowardsType:
                return glm::normalize(target) * step;
            }
            return glm::vec3(0.0f); // unknown types leave the fresh processor's zero
        };
        EXPECT_NEAR(glm::distance(p->ShakeLocalPos, expected(c.pos, p->rndPos, f)), 0.0f, 1e-5f);
        const bool knownRot = c.rot == MoveType::LerpType || c.rot == MoveType::SlerpType ||
                              c.rot == MoveType::MoveTowardsType;
        const glm::quat rot =
            knownRot ? quatFromEuler(expected(c.rot, p->rndRot, g)) : glm::quat(1, 0, 0, 0);
        EXPECT_NEAR(quatAngle(p->ShakeLocalRot, rot), 0.0f, 0.05f);
    }
}

TEST_F(ShakeProcessorTest, TimeScaleZeroFreezesOffsetsAgeAndDraws) {
    build({});
    Random::seed(3);
    // Set only after the build, whose first frame therefore still runs at normal speed.
    Time::setTimeScale(0.0f);
    ShakeProcessor* p = manager->AddShake("Bump");
    frames(1);
    ASSERT_TRUE(last().DoProcessShake); // the first draw was already due
    ASSERT_GT(glm::length(p->rndPos), 0.0f);
    // A draw sets the target at once, but a frame of no length moves the offset by nothing, so the
    // result stays at zero.
    EXPECT_EQ(last().ShakeLocalPos, glm::vec3(0.0f));
    EXPECT_EQ(last().ShakeLocalRot, glm::quat(1, 0, 0, 0));

    frames(120);
    // Starts at 1 because result 0 is the frame with the first draw.
    for (std::size_t i = 1; i < driver->results.size(); ++i)
        EXPECT_FALSE(driver->results[i].DoProcessShake) << i;
    EXPECT_EQ(p->CurrentShakeDuration, 1.0f);
    EXPECT_EQ(runningShakes("Bump"), 1);

    Time::setTimeScale(1.0f);
    simulate(1.1);
    EXPECT_EQ(runningShakes("Bump"), 0);
}

TEST_F(ShakeProcessorTest, PositionBasedStrengthFallsWithDistanceAndTurnsTowardTheSource) {
    build([](ShakeInfo&, ShakeInfo& boom) {
        boom.MinRotation = glm::vec3(90.0f);
        boom.MaxRotation = glm::vec3(180.0f);
    });
    // The camera faces +x: a source on +x lies straight ahead in its own axes.
    camera->transform().setRotation(angleAxis(90.0f, {0, 1, 0}));
    Random::seed(5);
    std::vector<ShakeProcessor*> near;
    for (int i = 0; i < 8; ++i)
        near.push_back(manager->AddShake({40, 0, 0}, "Boom"));
    frames(1);
    for (ShakeProcessor* p : near) {
        // Half way to the limit of 80: the default weight curve gives 0.5.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_LE(p->rndPos[axis], 0.5f + 1e-6f);
        // Seen from the camera the source lies along z alone, so the turns about x and y are
        // weighted to zero and only the one about z remains.
        EXPECT_NEAR(p->rndRot.x, 0.0f, 1e-4f);
        EXPECT_NEAR(p->rndRot.y, 0.0f, 1e-4f);
        EXPECT_GT(p->rndRot.z, 0.0f);
    }
}

// At 100 the source is beyond the limit of 80, so no draw takes place. The age still advances, and
// the shake leaves its list after its 1 s like one within reach.
TEST_F(ShakeProcessorTest, SourceOutOfReachNeitherDrawsNorMovesButRunsOut) {
    build({});
    ShakeProcessor* p = manager->AddShake({0, 0, 100}, "Boom");
    simulate(0.9);
    for (const ShakeResult& r : driver->results)
        EXPECT_FALSE(r.DoProcessShake);
    EXPECT_EQ(p->rndPos, glm::vec3(0.0f));
    EXPECT_EQ(p->ShakeLocalPos, glm::vec3(0.0f));
    simulate(0.2);
    EXPECT_EQ(runningShakes("Boom"), 0);
}

// Whether a shake depends on its position is kept in the shared preset, not in the processor. The
// second start clears it for both, so the shake begun at a distance of 100 is no longer held back
// by its distance.
TEST_F(ShakeProcessorTest, StartingWithoutAPositionMakesThePresetsRunningShakesPlainAgain) {
    build({});
    ShakeProcessor* far = manager->AddShake({0, 0, 100}, "Boom");
    ShakeProcessor* plain = manager->AddShake("Boom");
    EXPECT_FALSE(preset("Boom").IsPositionBased);
    frames(1);
    EXPECT_GT(glm::length(far->rndPos) + glm::length(plain->rndPos), 0.0f);
    EXPECT_TRUE(last().DoProcessShake);
}

} // namespace
} // namespace mh::test
