#pragma once

#include "platform/core/HandlerTable.h"
#include "platform/ui/Color.h"

#include <glm/vec2.hpp>

#include <string>

namespace mh {

class Behaviour;
class GameObject;
class Scene;

/// Small helpers for laying out screens on the 1920×1080 canvas. Positions are offsets of the
/// element's centre from its parent's centre, in canvas units (y up).
namespace uib {

GameObject& canvas(Scene& scene, std::string name, int sortingOrder = 0);
/// A rectangle of colour (an image without a sprite).
GameObject& panel(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size, Color color);
/// A panel covering its whole parent.
GameObject& fullPanel(GameObject& parent, std::string name, Color color);
GameObject& image(GameObject& parent, std::string name, std::string sprite, glm::vec2 position,
                  glm::vec2 size, Color color = colors::white);
GameObject& text(GameObject& parent, std::string name, std::string content, glm::vec2 position,
                 glm::vec2 size, int fontSize = 36, Color color = colors::white);
/// A button with a caption, bound to `handler` of `target` when a target is given.
GameObject& button(GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                   glm::vec2 size, Behaviour* target = nullptr, std::string handler = {},
                   HandlerArg arg = {});
/// An empty element (a group) covering its parent.
GameObject& group(GameObject& parent, std::string name);

} // namespace uib
} // namespace mh
