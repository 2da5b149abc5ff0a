// One physics step of a driving world: our trucks on our physics components, beside the floor
// of the same world in plain Bullet (one btRaycastVehicle per truck with Bullet's default
// raycaster, triggers as ghost objects), at the game's fixed step of 1/60 s and no substeps.
// Both worlds: a 257 x 257 height field over 512 m, 200 static boxes, 10 trigger volumes and two
// trucks driving circles at part throttle.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/vehicle/Truck.h"
#include "platform/vehicle/TruckCatalog.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace mh;

// Builds the same driving world twice from shared layout functions and times a step of each. One
// world is a scene run through whole engine frames; the other, FloorWorld, is put together by hand
// from Bullet objects. Both run 120 steps before timing, so the trucks have landed and are
// rolling, and both report one truck's speed and uprightness afterwards. Places and counts are
// shared, but box sizes and driving inputs are written separately in each world and must be
// matched by hand.
constexpr int kSamples = 257;
constexpr float kSize = 512.0f;
constexpr int kProps = 200;
constexpr int kTrucks = 2;

// Takes sample indices, not metres. The result stays within -3 to 3, the bounds FloorWorld gives
// its height field, so a larger amplitude needs wider bounds there.
float heightAt(int x, int z) {
    return 3.0f * std::sin(float(x) * 0.07f) * std::cos(float(z) * 0.05f);
}
// Rows of 20 props, 20 m apart, with 40 m between rows. Prop 45 is column 5 of row 2: x = -200 +
// 100 = -100, z = -200 + 80 + 13 = -107. The height is left at 0, and both worlds add 4.
glm::vec3 propAt(int i) {
    return {-200.0f + float(i % 20) * 20.0f, 0.0f, -200.0f + float(i / 20) * 40.0f + 13.0f};
}
glm::vec3 triggerAt(int i) {
    return {float(i) * 6.0f - 30.0f, 2.0f, 20.0f};
}
// Two trucks stand at x = -6 and x = 6. A height of 4 is above the highest possible ground, 3, so
// they start clear of it and drop.
glm::vec3 truckAt(int i) {
    return {float(i) * 12.0f - 6.0f, 4.0f, 0.0f};
}

void BM_OurVehicleWorldStep(benchmark::State& state) {
    Log::setEcho(false);
    Time::reset();
    SceneRegistry registry;
    const int triggers = int(state.range(0));
    registry.add("Bench", [triggers](Scene& s) {
        GameObject& ground = s.createObject("Terrain");
        // Moved back by half its size to centre the terrain on the origin, where Bullet's height
        // field shape is centred already.
        ground.transform().setPosition({-kSize / 2, 0, -kSize / 2});
        auto& t = ground.addComponent<TerrainCollider>();
        t.samplesX = t.samplesZ = kSamples;
        t.size = {kSize, kSize};
        std::vector<float> heights;
        // x runs fastest within each z row. FloorWorld fills its heights in the same order, so
        // both worlds have the same ground.
        for (int z = 0; z < kSamples; ++z)
            for (int x = 0; x < kSamples; ++x)
                heights.push_back(heightAt(x, z));
        t.heights = std::make_shared<const std::vector<float>>(std::move(heights));
        for (int i = 0; i < kProps; ++i) {
            GameObject& p = s.createObject("Prop");
            p.transform().setPosition(propAt(i) + glm::vec3(0, 4, 0));
            p.addComponent<BoxCollider>().size = {1.5f, 2.0f, 1.5f};
        }
        for (int i = 0; i < triggers; ++i) {
            GameObject& g = s.createObject("Gate");
            g.transform().setPosition(triggerAt(i));
            auto& c = g.addComponent<BoxCollider>();
            c.size = {4, 4, 4};
            c.isTrigger = true;
        }
        for (int i = 0; i < kTrucks; ++i) {
            GameObject& truck = s.createObject("Truck");
            truck.transform().setPosition(truckAt(i));
            auto& tr = truck.addComponent<Truck>();
            tr.input.throttle = 0.4f;
            tr.input.steer = 0.5f;
        }
    });
    Engine engine(registry);
    engine.loadSceneNow("Bench");
    // A frame lasts exactly one fixed step, so it can stand against one stepSimulation call of the
    // floor.
    const float step = Time::fixedDeltaTime();
    for (int i = 0; i < 120; ++i)
        engine.frame(step);
    for (auto _ : state)
        engine.frame(step);
    // Proof that the trucks drive rather than lie still: their speed and uprightness at the end.
    const Truck* truck = engine.findObjectOfType<Truck>();
    state.counters["km/h"] = truck ? std::abs(truck->speed()) * 3.6f : 0.0f;
    state.counters["upright"] = truck && !truck->upsideDown();
}

// The world keeps plain pointers to the dispatcher, broadphase, solver and configuration, so they
// are declared before it and outlive it. Bullet does not own what is added either: the vectors do,
// and the destructor takes everything out of the world before they free it.
struct FloorWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btGhostPairCallback ghostPairs;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // The height field shape reads this buffer in place, so it must not be resized once the shape
    // exists. Declared before the shapes, it is also freed after them.
    std::vector<float> heights;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> statics;
    std::vector<std::unique_ptr<btPairCachingGhostObject>> ghosts;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btDefaultVehicleRaycaster>> casters;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
    btRaycastVehicle::btVehicleTuning tuning;

    explicit FloorWorld(int triggers) {
        world.setGravity({0, -9.81f, 0});
        // Without this callback the ghost objects are never told of their overlaps and their pair
        // caches stay empty.
        broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
        for (int z = 0; z < kSamples; ++z)
            for (int x = 0; x < kSamples; ++x)
                heights.push_back(heightAt(x, z));
        // Bullet puts the shape's origin halfway between the two height bounds. With -3 and 3 that
        // is 0, so the heights need no vertical offset. The 1 after them makes y the up axis.
        auto field = std::make_unique<btHeightfieldTerrainShape>(
            kSamples, kSamples, heights.data(), 1.0f, -3.0f, 3.0f, 1, PHY_FLOAT, false);
        // 257 samples enclose 256 cells, so the spacing is 512 / 256 = 2 m.
        const float spacing = kSize / float(kSamples - 1);
        field->setLocalScaling({spacing, 1, spacing});
        addStatic(std::move(field), {0, 0, 0});
        for (int i = 0; i < kProps; ++i)
            addStatic(std::make_unique<btBoxShape>(btVector3(0.75f, 1.0f, 0.75f)),
                      btVector3(propAt(i).x, propAt(i).y + 4, propAt(i).z));
        for (int i = 0; i < triggers; ++i) {
            // btBoxShape takes half extents: 2 here is the 4 m cube of the engine world's gates,
            // as 0.75 x 1 x 0.75 above is its 1.5 x 2 x 1.5 prop.
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(2, 2, 2)));
            auto g = std::make_unique<btPairCachingGhostObject>();
            g->setCollisionShape(shapes.back().get());
            g->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                             {triggerAt(i).x, triggerAt(i).y, triggerAt(i).z}));
            g->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // Sensors meet only moving bodies: paired with the ground they would cost a
            // heightfield contact test every step for nothing.
            world.addCollisionObject(g.get(), btBroadphaseProxy::SensorTrigger,
                                     btBroadphaseProxy::AllFilter ^
                                         btBroadphaseProxy::SensorTrigger ^
                                         btBroadphaseProxy::StaticFilter);
            ghosts.push_back(std::move(g));
        }
        // The same springs as our default truck, so the floor's chassis rides as high as ours.
        const TruckSettings truck;
        // btRaycastVehicle multiplies the suspension force by the chassis mass, so the truck's
        // spring and damping are divided by it first. A spring of 40000 under a mass of 2000, say,
        // is passed as 20.
        tuning.m_suspensionStiffness = truck.wheel.stiffness / truck.mass;
        tuning.m_suspensionDamping = truck.wheel.damping / truck.mass;
        tuning.m_suspensionCompression = truck.wheel.damping / truck.mass;
        // Set high so that Bullet's much lower default limit does not cap the springs.
        tuning.m_maxSuspensionForce = 1e6f;
        for (int i = 0; i < kTrucks; ++i)
            addVehicle(truck, truckAt(i));
    }
    // Runs before any member is destroyed. Vehicles leave first, since they refer to the bodies
    // removed after them.
    ~FloorWorld() {
        for (auto& v : vehicles)
            world.removeVehicle(v.get());
        for (auto& b : bodies)
            world.removeRigidBody(b.get());
        for (auto& g : ghosts)
            world.removeCollisionObject(g.get());
        for (auto& s : statics)
            world.removeRigidBody(s.get());
    }
    // Bullet's default vehicle raycaster stands only on rigid bodies, so the statics are
    // bodies of no mass.
    void addStatic(std::unique_ptr<btCollisionShape> shape, const btVector3& at) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at);
        auto body = std::make_unique<btRigidBody>(info);
        // Statics are masked off from one another, so the props and the ground make no pairs among
        // themselves.
        world.addRigidBody(body.get(), btBroadphaseProxy::StaticFilter,
                           btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        shapes.push_back(std::move(shape));
        statics.push_back(std::move(body));
    }
    // The body's origin is its centre of mass, while the settings measure heights from the ground.
    // The box and the wheel mounts are therefore lowered by centerOfMassHeight and the start
    // position is raised by it. With a clearance of 0.5, a body 1 high and a centre of mass at
    // 0.7, for example, the box sits at 0.5 + 0.5 - 0.7 = 0.3.
    void addVehicle(const TruckSettings& s, glm::vec3 at) {
        auto box = std::make_unique<btBoxShape>(
            btVector3(s.bodySize.x / 2, s.bodySize.y / 2, s.bodySize.z / 2));
        auto compound = std::make_unique<btCompoundShape>();
        compound->addChildShape(
            btTransform(btQuaternion::getIdentity(),
                        {0, s.groundClearance + s.bodySize.y / 2 - s.centerOfMassHeight, 0}),
            box.get());
        btVector3 inertia;
        compound->calculateLocalInertia(s.mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(s.mass, nullptr, compound.get(), inertia);
        info.m_startWorldTransform =
            btTransform(btQuaternion::getIdentity(), {at.x, at.y + s.centerOfMassHeight, at.z});
        auto body = std::make_unique<btRigidBody>(info);
        // A sleeping chassis would drop out of the simulation and make the timed step look
        // cheaper.
        body->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());
        auto caster = std::make_unique<btDefaultVehicleRaycaster>(&world);
        auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), caster.get());
        // Axis indices for right, up and forward: x, y and z.
        vehicle->setCoordinateSystem(0, 1, 2);
        for (int w = 0; w < 4; ++w) {
            // Numbers the wheels front left, front right, rear left, rear right. drive() relies on
            // this order.
            const bool front = w < 2, left = w % 2 == 0;
            // With the suspension at its rest length, the wheel's centre hangs one radius above
            // the truck's ground level, so the tyre just reaches it.
            btVector3 mount((left ? -0.5f : 0.5f) * s.track,
                            s.wheel.radius + s.wheel.suspensionTravel - s.centerOfMassHeight,
                            (front ? 0.5f : -0.5f) * s.wheelbase);
            vehicle->addWheel(mount, {0, -1, 0}, {-1, 0, 0}, s.wheel.suspensionTravel,
                              s.wheel.radius, tuning, front);
        }
        world.addVehicle(vehicle.get());
        shapes.push_back(std::move(box));
        shapes.push_back(std::move(compound));
        bodies.push_back(std::move(body));
        casters.push_back(std::move(caster));
        vehicles.push_back(std::move(vehicle));
    }
    // Steers the front wheels, 0 and 1, by 0.3 radians and pushes with the rear ones, 2 and 3.
    // These are direct angles and forces, not the throttle and steer shares given to our trucks,
    // and they do not follow TruckSettings.
    void drive() {
        for (auto& v : vehicles) {
            v->setSteeringValue(0.3f, 0);
            v->setSteeringValue(0.3f, 1);
            v->applyEngineForce(1500.0f, 2);
            v->applyEngineForce(1500.0f, 3);
        }
    }
};

void BM_PlainBulletFloorStep(benchmark::State& state) {
    FloorWorld floor(int(state.range(0)));
    const float step = Time::fixedDeltaTime();
    for (int i = 0; i < 120; ++i) {
        floor.drive();
        // With 0 as the substep limit Bullet makes one step of exactly the given length, without
        // accumulating time or interpolating.
        floor.world.stepSimulation(step, 0);
    }
    for (auto _ : state) {
        floor.drive();
        floor.world.stepSimulation(step, 0);
    }
    btRaycastVehicle& v = *floor.vehicles.front();
    state.counters["km/h"] = std::abs(v.getCurrentSpeedKmHour());
    // Column 1 of the basis is the chassis's own up axis in world space. Its y is positive while
    // the truck leans less than 90 degrees.
    state.counters["upright"] =
        v.getRigidBody()->getWorldTransform().getBasis().getColumn(1).y() > 0;
}

// The argument is the number of trigger volumes; with none, the step is the trucks' own.
BENCHMARK(BM_OurVehicleWorldStep)->Arg(10)->Arg(0);
BENCHMARK(BM_PlainBulletFloorStep)->Arg(10)->Arg(0);

} // namespace

BENCHMARK_MAIN();
