#pragma once

#include "platform/render/RgbaImage.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace mh {

/// A mesh read from a file, in its own frame, ready for vertex and index buffers. Its parts
/// share the vertices; each part draws a range of the indices with one material.
struct MeshData {
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec3 normal{0.0f}; // files without normals get their faces' summed here
        glm::vec4 color{1.0f};  // vertex colour, as the file gives it
        glm::vec2 uv{0.0f};
    };
    struct Material {
        glm::vec4 baseColor{1.0f};
        int texture = -1; // into `textures`, or none
    };
    struct Part {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        int material = 0; // into `materials`
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // three a triangle, counter-clockwise seen from outside
    std::vector<Part> parts;
    std::vector<Material> materials{Material{}};
    std::vector<RgbaImage> textures;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    std::size_t triangleCount() const { return indices.size() / 3; }
    glm::vec3 boundsCenter() const { return (boundsMin + boundsMax) * 0.5f; }
    /// Radius of the sphere around boundsCenter() that holds the whole mesh.
    float boundsRadius() const;
    /// Sets the bounds from the vertices (zero when there are none).
    void computeBounds();
};

} // namespace mh
