#pragma once

#include "platform/core/HandlerTable.h"
#include "platform/ui/Color.h"

#include <glm/vec2.hpp>
#include <string>

namespace mh {

class Behaviour;
class GameObject;
class Scene;
class ScrollRect;

/// Small helpers for laying out screens on the 1920×1080 canvas. Positions are offsets of the
/// element's centre from its parent's centre, in canvas units (y up).
namespace uib {

GameObject& canvas(Scene& scene, std::string name, int sortingOrder = 0);
/// A rectangle of colour (an image without a sprite).
GameObject& panel(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                  Color color);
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
/// An empty element of a given place and size.
GameObject& box(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size);

/// The front-end's colours.
namespace tone {
inline constexpr Color background{0.13f, 0.1f, 0.08f, 1.0f};
inline constexpr Color panel{0.24f, 0.18f, 0.12f, 0.94f};
inline constexpr Color dim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Color mud{0.55f, 0.36f, 0.18f, 1.0f};
inline constexpr Color accent{0.93f, 0.55f, 0.13f, 1.0f};
inline constexpr Color go{0.3f, 0.64f, 0.24f, 1.0f};
inline constexpr Color back{0.74f, 0.23f, 0.18f, 1.0f};
inline constexpr Color info{0.2f, 0.45f, 0.74f, 1.0f};
inline constexpr Color gold{1.0f, 0.84f, 0.25f, 1.0f};
inline constexpr Color locked{0.08f, 0.08f, 0.1f, 0.78f};
} // namespace tone

/// A button in a colour of its own.
GameObject& colorButton(GameObject& parent, std::string name, std::string caption,
                        glm::vec2 position, glm::vec2 size, Color color,
                        Behaviour* target = nullptr, std::string handler = {}, HandlerArg arg = {});
/// A scroll view (viewport, mask and content anchored at its top); returns the content, whose
/// height the caller sets (or a grid layout fits).
GameObject& scrollView(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                       ScrollRect** scroll = nullptr);
/// An element laying its children out in a grid of `columns` columns, centred in it.
GameObject& grid(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                 glm::vec2 cellSize, glm::vec2 spacing, int columns);

} // namespace uib
} // namespace mh
