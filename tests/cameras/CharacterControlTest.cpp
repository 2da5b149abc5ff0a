/*
 * Drives a walking character with held axes and keys and checks its speed, turning, camera tilt
 * and behaviour with missing parts. The fixture builds a wide floor and a walker whose controller,
 * camera child and control script work together, then lets it settle so that each test starts
 * grounded. Input is shared static state, so it is cleared before and after every test, and
 * between speed cases too.
 */
#include "cameras/CharacterControl.h"

#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "support/EngineFixture.h"

#include <glm/geometric.hpp>

namespace mh::test {
namespace {

class CharacterControlTest : public EngineFixture {
protected:
    void SetUp() override {
        Input::reset();
        loadScene("Walk", [this](Scene& s) {
            auto& ground = s.createObject("Ground");
            // The floor is 1 thick, so a centre at -0.5 puts its top at height 0.
            ground.transform().setPosition({0, -0.5f, 0});
            ground.addComponent<BoxCollider>().size = {400, 1, 400};
            auto& walker = s.createObject("Walker");
            walker.transform().setPosition({0, 1.1f, 0});
            controller = &walker.addComponent<CharacterController>();
            // The control finds its camera by this child's name; another name leads to the error
            // checked in the last test.
            walker.addChild("Camera").transform().setLocalPosition({0, 0.8f, 0});
            control = &walker.addComponent<CharacterControl>();
        });
        frames(30); // settle on the ground
    }
    // Axes still held here would otherwise steer the walker of the next test.
    void TearDown() override { Input::reset(); }

    /// Holds the mouse axis for one frame so that it turns by `degrees`.
    void mouse(const char* axis, float degrees) {
        // Inverts the control's own sum, degrees = axis * sensitivity * frame time, so a test can
        // ask for an angle whatever the sensitivity is.
        Input::holdAxis(axis, degrees / (control->sensitivity * kStep));
        frames(1);
        // Back to zero, or later frames would go on turning.
        Input::holdAxis(axis, 0.0f);
    }
    glm::vec3 horizontalVelocity() const {
        // Drops the vertical part, so that speed along the ground is compared alone.
        glm::vec3 v = controller->velocity();
        return {v.x, 0.0f, v.z};
    }

    CharacterController* controller = nullptr;
    CharacterControl* control = nullptr;
};

TEST_F(CharacterControlTest, FindsItsPartsAndLocksTheCursor) {
    EXPECT_TRUE(Input::cursorLocked());
    EXPECT_EQ(control->charController.get(), controller);
    ASSERT_TRUE(control->cam);
    EXPECT_EQ(control->cam->name(), "Camera");
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CharacterControlTest, WalkingSpeedIsCappedOnDiagonalsAndRaisedByShift) {
    struct Case {
        float horizontal, vertical;
        bool shift;
        float speed;
    };
    // The cap limits long input but doesn't stretch short input. A diagonal of (1, 1) has length
    // 1.41 and would give 14.1 uncapped, yet 10 is expected, while half a push gives 5.
    const Case cases[] = {
        {0, 1, false, 10}, {1, 1, false, 10},   {-1, 1, true, 16},
        {1, 0, true, 16},  {0.5f, 0, false, 5},
    };
    for (const Case& c : cases) {
        Input::holdAxis("Horizontal", c.horizontal);
        Input::holdAxis("Vertical", c.vertical);
        if (c.shift) Input::pressKey("LeftShift");
        frames(1);
        const glm::vec3 v = horizontalVelocity();
        EXPECT_NEAR(glm::length(v), c.speed, 1e-2f) << c.horizontal << "," << c.vertical;
        const glm::vec3 dir = glm::normalize(glm::vec3(c.horizontal, 0, c.vertical));
        EXPECT_NEAR(glm::dot(glm::normalize(v), dir), 1.0f, 1e-4f);
        EXPECT_TRUE(controller->isGrounded());
        // Lets go of Shift and both axes, so a fast case can't raise the speed of the next.
        Input::reset();
    }
}

TEST_F(CharacterControlTest, MouseTurnsTheBodyAndTiltsTheCameraWithinSeventyDegrees) {
    mouse("Mouse X", 90.0f);
    EXPECT_NEAR(glm::dot(control->transform().forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
    // Forward input must now move the walker along +x, since walking follows the body's heading
    // and not the world's axes.
    Input::holdAxis("Vertical", 1.0f);
    frames(1);
    EXPECT_NEAR(glm::dot(glm::normalize(horizontalVelocity()), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
    Input::holdAxis("Vertical", 0.0f);

    // Mouse down raises xRotation; past the limit the excess piles up unseen.
    struct Step {
        float mouseY, xRotation, pitch;
    };
    // The steps build on each other: 0 + 100 = 100 shows as 70, 100 - 20 = 80 still shows as 70,
    // 80 - 20 = 60 shows as 60, and 60 - 160 = -100 shows as -70.
    const Step steps[] = {
        {-100.0f, 100.0f, 70.0f},
        {20.0f, 80.0f, 70.0f},
        {20.0f, 60.0f, 60.0f},
        {160.0f, -100.0f, -70.0f},
    };
    for (const Step& s : steps) {
        mouse("Mouse Y", s.mouseY);
        EXPECT_NEAR(control->xRotation, s.xRotation, 1e-3f);
        const glm::quat expected = quatFromEuler({s.pitch, 0, 0});
        EXPECT_NEAR(quatAngle(control->cam->transform().localRotation(), expected), 0.0f, 1e-2f)
            << s.xRotation;
    }
}

TEST_F(CharacterControlTest, MissingPartsAreReportedAndTheRestGoesOn) {
    loadScene("Bare", [this](Scene& s) {
        control = &s.createObject("Walker").addComponent<CharacterControl>();
    });
    Input::holdAxis("Vertical", 1.0f);
    frames(2);
    EXPECT_TRUE(
        log.contains("CharacterControl on \"Walker\" has no CharacterController; it cannot walk."));
    EXPECT_TRUE(log.contains("CharacterControl on \"Walker\" has no child named \"Camera\"; it "
                             "cannot look up or down."));
    EXPECT_EQ(control->transform().position(), glm::vec3(0.0f));
}

} // namespace
} // namespace mh::test
