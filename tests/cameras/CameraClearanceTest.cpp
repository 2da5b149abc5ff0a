#include "cameras/OrbitAroundCamera.h"
#include "cameras/SmooothCameraold.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/PlayerController.h"
#include "platform/vehicle/TestgroundDrive.h"
#include "platform/vehicle/VehicleFollowCamera.h"

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <string>

namespace mh::test {
namespace {

enum class Rig { Follow, OldFollow, Orbit };

const char* nameOf(Rig rig) {
    switch (rig) {
    case Rig::Follow:
        return "Follow";
    case Rig::OldFollow:
        return "OldFollow";
    case Rig::Orbit:
        return "Orbit";
    }
    return "Unknown";
}
void PrintTo(Rig rig, std::ostream* out) {
    *out << nameOf(rig);
}
std::string rigName(const ::testing::TestParamInfo<Rig>& info) {
    return nameOf(info.param);
}

/// A truck of the shop on the testground with one of the cameras that follow the player's truck,
/// watched at every frame: the lens (with the camera's near clip around it) must stay above the
/// pond's surface and outside every box of the truck.
class CameraClearanceTest : public TestgroundDrive, public ::testing::WithParamInterface<Rig> {
protected:
    GameObject* camera = nullptr;
    int framesUnderWater = 0, framesInBody = 0;
    double firstUnderWater = -1, firstInBody = -1;
    double clock = 0;

    void addCamera() {
        camera = &engine->createObject("Camera");
        camera->transform().setPosition(position() + glm::vec3(0, 3, -8));
        camera->addComponent<Camera>();
        switch (GetParam()) {
        case Rig::Follow:
            camera->addComponent<VehicleFollowCamera>();
            break;
        case Rig::OldFollow:
            camera->addComponent<SmooothCameraold>();
            break;
        case Rig::Orbit:
            camera->addComponent<OrbitAroundCamera>();
            break;
        }
    }

    /// Whether `p` lies in `box` grown by `margin` on every side.
    static bool inside(const BoxCollider& box, glm::vec3 p, float margin) {
        const glm::vec3 local = box.gameObject().transform().inverseTransformPoint(p) - box.center;
        const glm::vec3 half = box.size * 0.5f + margin;
        return std::abs(local.x) < half.x && std::abs(local.y) < half.y &&
               std::abs(local.z) < half.z;
    }
    static bool insideAny(const GameObject& go, glm::vec3 p, float margin) {
        for (const auto& c : go.components())
            if (const auto* box = dynamic_cast<const BoxCollider*>(c.get()))
                if (inside(*box, p, margin)) return true;
        for (const auto& child : go.children())
            if (insideAny(*child, p, margin)) return true;
        return false;
    }

    void look() {
        const glm::vec3 p = camera->transform().position();
        const float nearClip = camera->getComponent<Camera>()->nearClip;
        if (p.y < *map->settings().waterLevel + nearClip) {
            if (framesUnderWater++ == 0) firstUnderWater = clock;
        }
        if (insideAny(*truckObject, p, nearClip)) {
            if (framesInBody++ == 0) firstInBody = clock;
        }
    }

    /// Frames for `seconds` (or until `done`), looking at the camera after each.
    void watch(
        double seconds, const std::function<bool()>& done = [] { return false; }) {
        for (double t = 0; t < seconds && !done(); t += kStep, clock += kStep) {
            Input::beginFrame(kStep);
            engine->frame(kStep);
            look();
        }
    }

    void expectClear() {
        EXPECT_EQ(framesUnderWater, 0) << "under the water from " << firstUnderWater << " s";
        EXPECT_EQ(framesInBody, 0) << "inside the truck from " << firstInBody << " s";
    }
};

TEST_P(CameraClearanceTest, DrivenIntoThePondTheCameraStaysAboveTheWater) {
    const glm::vec2 deep = landmark("pondDeep");
    for (int i : {0, 4}) {
        SCOPED_TRACE("truck " + std::to_string(i));
        build(i);
        // The autopilot drives straight at the deep end of the pond, over its wading shelf.
        engine->find("Finish")->transform().setPosition(onGround(deep));
        truckObject->getComponent<DriveGoals>()->route = Ref<WaypointPath>();
        addCamera();
        framesUnderWater = framesInBody = 0;
        clock = 0;
        Autopilot::setEngaged(true);
        float deepest = 0;
        watch(40, [&] {
            deepest = std::max(deepest, map->waterDepth(position().x, position().z));
            return glm::length(glm::vec2(position().x, position().z) - deep) < 3.0f;
        });
        watch(3); // and in it, the engine drowned or not
        Autopilot::setEngaged(false);
        std::printf("truck %d: %.1f m of water at the deepest\n", i, deepest);
        // Deep enough that the wanted camera height stands under the surface.
        EXPECT_GT(deepest, 1.6f) << "the truck never got into the deep water";
        expectClear();
    }
}

TEST_P(CameraClearanceTest, PutBackOnItsWheelsTheTruckNeverHasTheCameraInItsCab) {
    // On its roof, facing away from its goal: the put-back turns it round, under the camera, at
    // its start, where a rock face stands half a metre behind its tail.
    for (int i : {0, 3}) {
        SCOPED_TRACE("truck " + std::to_string(i));
        build(i);
        GameObject& rock = engine->createObject("Rock");
        const float tail = truck->settings.bodySize.z * 0.5f;
        rock.transform().setPosition(route.front() + glm::vec3(0, 2, -tail - 1.0f));
        rock.addComponent<BoxCollider>().size = {12, 4, 1};
        truckObject->addComponent<PlayerController>();
        truckObject->transform().setPositionAndRotation(position() + glm::vec3(0, 2.5f, 0),
                                                        angleAxis(180.0f, {0, 1, 0}) *
                                                            angleAxis(180.0f, {0, 0, 1}));
        addCamera();
        framesUnderWater = framesInBody = 0;
        clock = 0;
        watch(1.5);
        ASSERT_TRUE(truck->upsideDown());
        Input::pressKey("R");
        watch(0.1);
        Input::releaseKey("R");
        if (GetParam() == Rig::Follow) {
            // At once behind the truck, not swinging round over its roof to get there.
            const glm::vec3 back = camera->transform().position() - position();
            const glm::vec3 f = truckObject->transform().forward();
            EXPECT_LT(glm::dot(glm::normalize(glm::vec2(back.x, back.z)),
                               glm::normalize(glm::vec2(f.x, f.z))),
                      -0.95f);
        }
        watch(3.0);
        EXPECT_EQ(truckObject->getComponent<TruckRecovery>()->recoveries(), 1);
        EXPECT_FALSE(truck->upsideDown());
        expectClear();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFollowingCamera, CameraClearanceTest,
                         ::testing::Values(Rig::Follow, Rig::OldFollow, Rig::Orbit), rigName);

} // namespace
} // namespace mh::test
