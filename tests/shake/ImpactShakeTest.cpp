/*
 * Follows a knock from its kind and speed change to the shake it starts and on to the camera's
 * view. The first test feeds impacts straight to the component and reads the strength of the
 * processor that was started, the second shows what that strength does to a draw, and the third
 * lets a physics body fall so that the whole chain runs. The player's shake strength is shared
 * global state, which is put back after each test.
 */
#include "shake/ImpactShake.h"

#include "ShakeFixture.h"
#include "cameras/CameraShakeOffset.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ImpactSensor.h"
#include "platform/physics/RigidBody.h"
#include "shake/ShakeSettings.h"

#include <glm/geometric.hpp>

namespace mh::test {
namespace {

class ImpactShakeTest : public ShakeFixture {
protected:
    void TearDown() override {
        // The settings outlive the engine, so a strength of 0 left here would silence shakes in
        // whichever test runs next.
        ShakeSettings::current() = ShakeSettings{};
        ShakeFixture::TearDown();
    }
    ImpactShake& impactShake() { return manager->gameObject().addComponent<ImpactShake>(); }
};

TEST_F(ImpactShakeTest, TheKnockPicksThePresetAndScalesItsDraws) {
    build([](ShakeInfo& bump, ShakeInfo& boom) { bump.ShakeDuration = boom.ShakeDuration = 5.0f; });
    ImpactShake& shaker = impactShake();
    shaker.landingPreset = "Boom";
    struct Case {
        Impact::Kind kind;
        float speedChange;
        float shakeStrength;
        const char* preset; // nullptr: no shake
        float expectedStrength;
    };
    // The expected values fit a speed change of 8 for full strength, times the player's setting: 2
    // / 8 = 0.25, 20 / 8 is cut to 1, and 4 / 8 * 0.5 = 0.25.
    const Case cases[] = {
        {Impact::Kind::Bump, 2.0f, 1.0f, "Bump", 0.25f},
        {Impact::Kind::Landing, 20.0f, 1.0f, "Boom", 1.0f}, // capped at full strength
        {Impact::Kind::Landing, 4.0f, 0.5f, "Boom", 0.25f}, // the player's setting halves it
        {Impact::Kind::Bump, 4.0f, 0.0f, nullptr, 0.0f},    // shake off: nothing starts
    };
    for (const Case& c : cases) {
        ShakeSettings::current().strength = c.shakeStrength;
        // No frame runs between the cases, so earlier shakes are still listed and only the
        // difference tells what this impact started.
        const int bumps = runningShakes("Bump"), booms = runningShakes("Boom");
        shaker.shakeFor({c.kind, c.speedChange, {}});
        const int started = runningShakes("Bump") - bumps + runningShakes("Boom") - booms;
        if (!c.preset) {
            EXPECT_EQ(started, 0);
            continue;
        }
        ASSERT_EQ(started, 1);
        for (auto& [name, shakes] : manager->ShakeProcessors) {
            if (name != c.preset) continue;
            ASSERT_EQ(static_cast<int>(shakes.size()), (name == "Bump" ? bumps : booms) + 1);
            // New shakes join at the end of their preset's list, which makes the last one the
            // shake just started.
            EXPECT_FLOAT_EQ(shakes.back()->Strength, c.expectedStrength) << c.preset;
        }
    }
}

TEST_F(ImpactShakeTest, AHalfStrengthShakeDrawsHalfTheOffsetOfAFullOne) {
    build();
    glm::vec3 drawn[2];
    for (int i = 0; i < 2; ++i) {
        // The same seed before each round gives both shakes the same random numbers, leaving the
        // strength as the only difference.
        Random::seed(3);
        ShakeProcessor* shake = manager->AddShake("Bump");
        ASSERT_NE(shake, nullptr);
        // Has to be set before the first frame, because that is when the offset is drawn.
        shake->Strength = i == 0 ? 1.0f : 0.5f;
        frames(1);
        drawn[i] = shake->rndPos;
        manager->Stop();
        // Stopping leaves up to half a second, so the first shake must run out here or it would
        // take random numbers in the second round.
        simulate(1.0);
    }
    // Two zero offsets would pass the comparison below without showing anything.
    ASSERT_GT(glm::length(drawn[0]), 0.0f);
    EXPECT_NEAR(glm::distance(drawn[1], drawn[0] * 0.5f), 0.0f, 1e-6f);
}

TEST_F(ImpactShakeTest, ATrucksHardLandingShakesTheViewButNotTheCamerasPose) {
    build([](ShakeInfo&, ShakeInfo& boom) {
        boom.ShakeDuration = 5.0f;
        // At 60 frames a second a speed of 1000 gives a step of about 16.7, which is clamped to 1.
        boom.ShakeSpeed = Curve::linear(0, 1000, 1, 1000); // the full offset in one frame
    });
    // The offset is the shake camera here, in the fixture driver's place.
    driver->setEnabled(false);
    const Camera& view = *camera->getComponent<Camera>();
    camera->addComponent<CameraShakeOffset>();
    impactShake().landingPreset = "Boom";
    GameObject& ground = engine->createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().size = {50, 1, 50};
    GameObject& truck = engine->createObject("Truck");
    truck.setTag("Vehicle");
    truck.transform().setPosition({0, 6, 0});
    truck.addComponent<BoxCollider>();
    truck.addComponent<RigidBody>();
    truck.addComponent<ImpactSensor>();

    const glm::vec3 pose = camera->transform().position();
    bool shook = false;
    for (int i = 0; i < 120 && !shook; ++i) {
        frames(1);
        shook = glm::length(view.viewOffset) > 0.0f;
        // Checked in each frame of the fall, the one with the shake included: the offset goes into
        // the view and must not reach the transform.
        EXPECT_EQ(camera->transform().position(), pose);
    }
    EXPECT_TRUE(shook);
    EXPECT_EQ(runningShakes("Boom"), 1);

    // The shake lasts 5 seconds and is still running, so the offset can only vanish because the
    // setting is read again while it runs.
    ShakeSettings::current().strength = 0.0f;
    frames(1);
    EXPECT_EQ(view.viewOffset, glm::vec3(0.0f));
}

} // namespace
} // namespace mh::test
