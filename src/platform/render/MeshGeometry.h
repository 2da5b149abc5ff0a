#pragma once

#include "platform/render/MeshShape.h"

#include <glm/vec3.hpp>
#include <vector>

namespace mh {

/// A solid of unit size around the origin as plain triangles, ready for a vertex buffer.
struct MeshGeometry {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };
    /// Three vertices a triangle; each wound so that (b - a) × (c - a) points out along its normal.
    std::vector<Vertex> vertices;

    /// Box ±0.5; sphere, cylinder and cone of diameter 1 and height 1 along y.
    static MeshGeometry build(MeshShape::Kind kind, int segments = 32);
};

} // namespace mh
