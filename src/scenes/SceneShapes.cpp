#include "scenes/SceneShapes.h"

#include "platform/core/GameObject.h"

#include <array>

namespace mh {

MeshShape& shape(GameObject& go, MeshShape::Kind kind, glm::vec3 size, Color color,
                 glm::vec3 offset) {
    auto& s = go.addComponent<MeshShape>();
    s.kind = kind;
    s.size = size;
    s.color = color;
    s.offset = offset;
    return s;
}

Color truckPaint(int index) {
    // The truck a player buys in the shop is the one that drives the level.
    static constexpr std::array<Color, 5> kPaints{{{0.85f, 0.45f, 0.1f, 1.0f},
                                                   {0.2f, 0.5f, 0.3f, 1.0f},
                                                   {0.75f, 0.15f, 0.12f, 1.0f},
                                                   {0.2f, 0.35f, 0.7f, 1.0f},
                                                   {0.9f, 0.8f, 0.15f, 1.0f}}};
    return kPaints[static_cast<std::size_t>(index) % kPaints.size()];
}

} // namespace mh
