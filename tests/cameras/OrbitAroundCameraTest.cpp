/*
 * Checks a camera that circles its target at a steady rate, keeps turning while the game is
 * paused, and looks for a new target when the old one is gone. The fixture makes one truck at the
 * origin with a tag chosen by the test, so the same scene covers both ways of finding a target.
 */
#include "cameras/OrbitAroundCamera.h"

#include "platform/core/Time.h"
#include "support/EngineFixture.h"

#include <glm/geometric.hpp>

namespace mh::test {
namespace {

class OrbitAroundCameraTest : public EngineFixture {
protected:
    void build(const char* targetTag) {
        loadScene("Orbit", [=, this](Scene& s) {
            s.createObject("Truck").setTag(targetTag);
            orbit = &s.createObject("OrbitCam").addComponent<OrbitAroundCamera>();
        });
    }
    glm::vec3 camPos() const { return orbit->transform().position(); }
    OrbitAroundCamera* orbit = nullptr;
};

TEST_F(OrbitAroundCameraTest, CirclesOnUnscaledTimeLookingAtTheTarget) {
    struct Case {
        float timeScale;
        double seconds;
        float x;
        glm::vec3 expected;
    };
    // The angle grows by 5 degrees a second, so 18 s give 90 and 72 s a full circle. Seven out and
    // one up is a distance of sqrt(50).
    const Case cases[] = {
        {1.0f, kStep, 5.0f * kStep, {0, 1, -7}}, // starts on the -z side
        {1.0f, 18.0, 90.0f, {-7, 1, 0}},
        {0.0f, 18.0, 90.0f, {-7, 1, 0}}, // paused game: still turning
        {1.0f, 72.0, 360.0f, {0, 1, -7}},
    };
    for (const Case& c : cases) {
        build("Vehicle");
        Time::setTimeScale(c.timeScale);
        simulate(c.seconds);
        EXPECT_NEAR(orbit->x, c.x, 0.01f) << c.seconds;
        EXPECT_NEAR(glm::distance(camPos(), c.expected), 0.0f, 0.02f) << c.seconds;
        // The truck stands at the origin, so the way to it is the negated camera position.
        const glm::vec3 toTarget = glm::normalize(-camPos());
        EXPECT_NEAR(glm::dot(orbit->transform().forward(), toTarget), 1.0f, 1e-5f);
        EXPECT_EQ(OrbitAroundCamera::instance.get(), orbit);
        // The time scale is static and would otherwise carry over into the next case.
        Time::setTimeScale(1.0f);
    }
}

TEST_F(OrbitAroundCameraTest, FallsBackToThePlayerWhenNoTruckIsLeft) {
    build("Player");
    frames(1);
    ASSERT_TRUE(orbit->target);
    EXPECT_EQ(orbit->target->name(), "Truck");

    // Gone target and nobody tagged "Player": the camera stays where it was.
    engine->destroy(*orbit->target);
    frames(1);
    const glm::vec3 before = camPos();
    const float x = orbit->x;
    frames(10);
    // Compared exactly, since without a target neither the place nor the angle may change at all.
    EXPECT_EQ(camPos(), before);
    EXPECT_EQ(orbit->x, x);

    auto& walker = engine->createObject("Walker");
    walker.setTag("Player");
    walker.transform().setPosition({10, 0, 0});
    frames(1);
    EXPECT_EQ(orbit->target.get(), &walker);
    // Just the distance is checked, because the angle starts moving again in this frame.
    EXPECT_NEAR(glm::distance(camPos(), glm::vec3(10, 0, 0)), std::sqrt(50.0f), 1e-4f);
}

} // namespace
} // namespace mh::test
