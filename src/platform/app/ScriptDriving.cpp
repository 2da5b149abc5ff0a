/*
 * Reads a game object's pose and speed for script output, and turns the autopilot on or off.
 * describe takes its speed from speedOf, so printed reports and speed checks agree, while
 * setAutopilot works on the current engine's objects.
 */
#include "platform/app/ScriptDriving.h"

#include "platform/core/Engine.h"
#include "platform/math/Rotation.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/DriveGoals.h"
#include "platform/vehicle/Truck.h"

#include <cstdio>
#include <glm/geometric.hpp>

namespace mh::scriptdriving {
namespace {

// Angles in (-180, 180], so a level truck reads 0 rather than 360.
float signedDegrees(float a) {
    // Only the upper half is shifted: 350 becomes -10 while 180 stays 180. The input is expected
    // to lie within 0 to 360.
    return a > 180.0f ? a - 360.0f : a;
}

} // namespace

float speedOf(const GameObject& object) {
    if (auto* truck = object.getComponent<Truck>()) return truck->speed();
    if (auto* body = object.getComponent<RigidBody>()) return glm::length(body->velocity());
    return 0.0f;
}

std::string describe(const std::string& name, const GameObject& object) {
    const glm::vec3 p = object.transform().position();
    const glm::vec3 e = eulerFromQuat(object.transform().rotation());
    char buffer[160];
    std::snprintf(buffer, sizeof buffer,
                  " at %.2f %.2f %.2f, yaw %.2f pitch %.2f roll %.2f, speed %.2f m/s", p.x, p.y,
                  p.z, signedDegrees(e.y), signedDegrees(e.x), signedDegrees(e.z), speedOf(object));
    return name + buffer;
}

int setAutopilot(bool on) {
    Autopilot::setEngaged(on);
    int trucks = 0;
    for (GameObject* go : Engine::current().findAllWithTag("Vehicle")) {
        if (!go->getComponent<Truck>()) continue;
        ++trucks;
        // Components are added only when switching on and only where missing, so repeated calls do
        // not stack them and a truck keeps its own DriveGoals. Switching off leaves both in place.
        if (on && !go->getComponent<Autopilot>()) {
            if (!go->getComponent<DriveGoals>())
                go->addComponent<DriveGoals>().goalTags = {"Checkpoint", "Target", "Finish",
                                                           "Destination"};
            go->addComponent<Autopilot>();
        }
    }
    return trucks;
}

} // namespace mh::scriptdriving
