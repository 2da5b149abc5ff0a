#pragma once

#include "platform/ui/Color.h"

#include <glm/vec3.hpp>
#include <string>

namespace mh {

class GameObject;
struct TruckSettings;

/// A child of `parent` drawing data/meshes/<mesh>.glb at `at`, scaled by `scale`.
GameObject& meshPart(GameObject& parent, std::string name, const std::string& mesh, glm::vec3 at,
                     glm::vec3 scale = glm::vec3(1.0f), Color tint = {1, 1, 1, 1});

/// The look of truck `index` (the shop's order) on a truck standing on its origin: the painted
/// body, its trim, the mud its wheels throw (on an object with a Truck), and a tyre under each of
/// the "WheelFL", "WheelFR", "WheelRL", "WheelRR" objects, placed at the settings' wheel mounts
/// until the truck moves them.
void truckModel(GameObject& truck, int index, Color paint, const TruckSettings& settings);

/// The painted part of a truck made by truckModel, to repaint; nullptr on any other object.
GameObject* truckBody(GameObject& truck);

/// The player's cameras on `camera`: the follow camera at the distance and height the player
/// chose, and the old-style follow and the orbit, which the camera key steps through.
void cameraCycle(GameObject& camera);

/// A wooden ramp filling a box of `size` around the prop's origin, rising toward +z, solid as
/// drawn (a plain box when the ramp mesh cannot be read).
void rampProp(GameObject& prop, glm::vec3 size);

} // namespace mh
