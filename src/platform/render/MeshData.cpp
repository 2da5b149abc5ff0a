/*
 * Measures a mesh's axis-aligned box from its vertices and takes half its diagonal as the radius,
 * so computeBounds() has to run again after vertices change.
 */
#include "platform/render/MeshData.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace mh {

float MeshData::boundsRadius() const {
    return glm::length(boundsMax - boundsMin) * 0.5f;
}

void MeshData::computeBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = glm::vec3(0.0f);
        return;
    }
    boundsMin = boundsMax = vertices.front().position;
    for (const Vertex& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
}

} // namespace mh
