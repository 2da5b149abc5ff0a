#pragma once

#include "platform/core/HandlerTable.h"
#include "platform/ui/Color.h"
#include "scenes/Palette.h"

#include <glm/vec2.hpp>
#include <string>

namespace mh {

class Behaviour;
class GameObject;
class Scene;
class ScrollRect;

/// Small helpers for laying out screens on the canvas, designed at 1920×1080. Positions are
/// offsets of the element's centre from its parent's centre, in canvas units (y up). The canvas
/// takes the window's shape: wider than the design on a wide window, taller on a narrow one
/// (RectTransform::rootLayout). What stands at an edge or in a corner of the screen is held there
/// with onSide(), onTopOrBottom() or inCorner(); the rest stays centred.
namespace uib {

/// The sorting order of a screen's topmost canvas: panels that stop or end play and questions
/// the player must answer, which nothing else of the screen may cover.
inline constexpr int kModalLayer = 10;

GameObject& canvas(Scene& scene, std::string name, int sortingOrder = 0);
/// A rounded card of colour with a soft shadow.
GameObject& panel(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                  Color color);
/// A flat rectangle of colour covering its whole parent (backdrops, veils).
GameObject& fullPanel(GameObject& parent, std::string name, Color color);
GameObject& image(GameObject& parent, std::string name, std::string sprite, glm::vec2 position,
                  glm::vec2 size, Color color = colors::white);
GameObject& text(GameObject& parent, std::string name, std::string content, glm::vec2 position,
                 glm::vec2 size, int fontSize = 36, Color color = colors::white);
/// A text set in the display face, for titles and names.
GameObject& title(GameObject& parent, std::string name, std::string content, glm::vec2 position,
                  glm::vec2 size, int fontSize, Color color = colors::white);
/// A button with a caption, bound to `handler` of `target` when a target is given.
GameObject& button(GameObject& parent, std::string name, std::string caption, glm::vec2 position,
                   glm::vec2 size, Behaviour* target = nullptr, std::string handler = {},
                   HandlerArg arg = {});
/// Holds an element of a full-size parent to the side of the screen it stands on: anchored to
/// that edge at the same distance as in the 1920-wide design, so a wider window moves it with the
/// edge instead of leaving it near the middle.
GameObject& onSide(GameObject& element);
/// The same for the top or the bottom edge, at the distance of the 1080-high design, so a
/// taller window keeps it at its edge.
GameObject& onTopOrBottom(GameObject& element);
/// Both: held to the corner it stands nearest.
GameObject& inCorner(GameObject& element);
/// An empty element (a group) covering its parent.
GameObject& group(GameObject& parent, std::string name);
/// An empty element of a given place and size.
GameObject& box(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size);

/// The front-end's colours.
namespace tone = ::mh::palette;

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
