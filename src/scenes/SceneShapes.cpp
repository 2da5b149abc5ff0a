#include "scenes/SceneShapes.h"

#include "platform/core/GameObject.h"
#include "scenes/ShippedTrucks.h"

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
    const glm::vec4 p = shippedTrucks().at(index).paint;
    return {p.r, p.g, p.b, p.a};
}

} // namespace mh
