#pragma once

#include <glm/vec2.hpp>

namespace mh {

class GameObject;

/// Lays the shown children of `group` out in rows from its top left, as many to a row as fit
/// its width, each child keeping its own size; the group's height grows to hold every row, so a
/// scroll view around it can reach them all.
void arrangeInGrid(GameObject& group, glm::vec2 spacing = {24.0f, 24.0f});

} // namespace mh
