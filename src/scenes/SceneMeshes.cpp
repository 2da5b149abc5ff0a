/*
 * Assembles the mesh-based objects that scenes share: trucks, their cameras and ramps. truckModel
 * builds a truck from meshPart children, and truckBody later finds the painted one by its name.
 * The functions add components and children to an object the caller already owns, so each is meant
 * to run once per object.
 */
#include "scenes/SceneMeshes.h"

#include "cameras/CameraCycle.h"
#include "cameras/OrbitAroundCamera.h"
#include "cameras/SmooothCameraold.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleCloud.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/Truck.h"
#include "platform/vehicle/VehicleFollowCamera.h"
#include "platform/vehicle/WheelSpray.h"

namespace mh {

GameObject& meshPart(GameObject& parent, std::string name, const std::string& mesh, glm::vec3 at,
                     glm::vec3 scale, Color tint) {
    GameObject& go = parent.addChild(std::move(name));
    go.transform().setLocalPosition(at);
    go.transform().setLocalScale(scale);
    auto& r = go.addComponent<MeshRenderer>();
    r.mesh = mesh;
    r.tint = tint;
    return go;
}

// Add the Truck component before calling this, since its presence decides whether the truck gets
// mud spray. Index 3 loads "truck3_body" and "truck3_trim", while 7 or -1 falls back to the
// "truck0" pair.
void truckModel(GameObject& truck, int index, Color paint, const TruckSettings& settings) {
    // Five bodies, one per shop truck; any other index wears the first.
    const int look = index >= 0 && index < 5 ? index : 0;
    const std::string stem = "truck" + std::to_string(look);
    meshPart(truck, "Body", stem + "_body", glm::vec3(0.0f), glm::vec3(1.0f), paint);
    meshPart(truck, "Trim", stem + "_trim", glm::vec3(0.0f));
    if (truck.getComponent<Truck>()) { // a driven truck, not a show model
        truck.addComponent<ParticleCloud>();
        truck.addComponent<WheelSpray>();
    }
    const float radius = settings.wheel.radius;
    for (int i = 0; i < Truck::kWheels; ++i) {
        const std::string name = Truck::kWheelNames[static_cast<std::size_t>(i)];
        GameObject* wheel = truck.findChild(name);
        // Wheel objects the truck already has are reused, and missing ones are created under the
        // same name.
        if (!wheel) wheel = &truck.addChild(name);
        // The wheel order is front left, front right, rear left, rear right: even numbers are
        // left, the first two front. With a track of 2 and a wheelbase of 3, wheel 0 goes to x -1,
        // z 1.5, raised by its radius to stand on the ground.
        const bool left = i % 2 == 0, front = i < 2;
        wheel->transform().setLocalPosition({(left ? -0.5f : 0.5f) * settings.track, radius,
                                             (front ? 0.5f : -0.5f) * settings.wheelbase});
        // The tyre mesh is one metre across.
        meshPart(*wheel, "Tyre", "wheel", glm::vec3(0.0f), glm::vec3(2.0f * radius));
    }
}

// The renderer check keeps an unrelated child that happens to be called "Body" from being taken
// for the painted part.
GameObject* truckBody(GameObject& truck) {
    GameObject* body = truck.findChild("Body");
    return body && body->getComponent<MeshRenderer>() ? body : nullptr;
}

void cameraCycle(GameObject& camera) {
    auto& follow = camera.addComponent<VehicleFollowCamera>();
    follow.takeSettings = true;
    auto& old = camera.addComponent<SmooothCameraold>();
    // The follow camera alone starts enabled, so the three do not compete for the same transform.
    old.setEnabled(false);
    auto& orbit = camera.addComponent<OrbitAroundCamera>();
    orbit.height = 3.0f; // over the roof, so the orbit shows the truck and not its doors
    orbit.distance = 10.0f;
    orbit.setEnabled(false);
    auto& cycle = camera.addComponent<CameraCycle>();
    cycle.follow = follow;
    cycle.oldFollow = old;
    cycle.orbit = orbit;
}

void rampProp(GameObject& prop, glm::vec3 size) {
    auto& r = prop.addComponent<MeshRenderer>();
    r.mesh = "ramp";
    prop.transform().setLocalScale(size);
    const MeshData* mesh = MeshLibrary::shared().mesh(r.meshId());
    if (!mesh) {
        // A unit box is enough here, because the object's scale already stretches it to `size`.
        prop.addComponent<BoxCollider>().size = glm::vec3(1.0f);
        return;
    }
    // The collider takes the drawn triangles, so the truck drives on the planks it sees.
    auto& collider = prop.addComponent<MeshCollider>();
    // Positions are copied in mesh order, so the indices taken over below still point at the right
    // vertices. They stay unscaled, like the drawn mesh, since the object's scale carries the
    // size.
    collider.vertices.reserve(mesh->vertices.size());
    for (const MeshData::Vertex& v : mesh->vertices)
        collider.vertices.push_back(v.position);
    collider.indices = mesh->indices;
}

} // namespace mh
