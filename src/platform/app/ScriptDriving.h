#pragma once

#include <string>

namespace mh {

class GameObject;

/// What the script runner's driving commands read and switch.
namespace scriptdriving {

/// "NAME at X Y Z, yaw Y pitch P roll R, speed V m/s", with two decimals.
std::string describe(const std::string& name, const GameObject& object);
/// A truck's signed forward speed; any other body's speed; 0 for an object without a body.
float speedOf(const GameObject& object);
/// Engages or releases the autopilot of the player's trucks, giving one to a shown truck
/// tagged "Vehicle" that has none. Returns how many shown player trucks there are.
int setAutopilot(bool on);

} // namespace scriptdriving
} // namespace mh
