#pragma once

#include "platform/render/GlResources.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TerrainMesh.h"
#include "platform/render/WorldLighting.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace mh {

class TerrainMap;
class TerrainWear;
struct TerrainTextures;

/// Draws a map's ground: the chunks in view, each at the detail its distance and shape call for,
/// with the materials blended by the material image over tiling detail pictures. A map is
/// uploaded when first drawn and kept until another takes its place.
class TerrainRenderer {
public:
    /// With the detail pictures made at start.
    static std::optional<TerrainRenderer> create(const TerrainTextures& pictures);

    /// `wear` darkens the ground where wheels have rolled; its changed rows go up each frame.
    /// `pixelsAtOneMetre` (see TerrainMesh::levelFor) sets how coarse each chunk may be drawn.
    void draw(const std::shared_ptr<const TerrainMap>& map, TerrainWear* wear,
              const glm::mat4& viewProjection, const glm::vec3& eye, float drawDistance,
              float pixelsAtOneMetre, const WorldLighting& lighting);

private:
    struct Uniforms {
        GLint viewProjection, chunks, broadLevel, spacing, height, mapOrigin, mapSize, materials,
            details, wear;
        WorldLighting::Uniforms light;
    };
    TerrainRenderer(ShaderProgram program, gl::Texture details);
    void upload(const std::shared_ptr<const TerrainMap>& map);
    void updateWear(TerrainWear* wear);
    /// Draws the first `count` indices of drawn_, nearest first, in kPieces draws.
    void drawInPieces(std::size_t count);

    // The ground goes in two halves, the first flushed: a software driver rasterises the near
    // ground, the most pixels, while the far ground and what follows are still being sent.
    // More pieces cost more than they overlap: every flush wakes each of the driver's threads.
    static constexpr int kPieces = 2;

    ShaderProgram program_;
    Uniforms u_{};
    gl::Texture details_;
    std::shared_ptr<const TerrainMap> map_;
    TerrainMesh mesh_;
    gl::VertexArray vao_;
    gl::Buffer vertices_;
    // This frame's triangles of every chunk in view, numbered into vertices_: the whole ground in
    // kPieces draws, as the software driver pays for every call of a multi-draw.
    gl::Buffer drawn_;
    std::size_t drawnCapacity_ = 0; // indices drawn_ holds room for
    gl::Texture materials_;
    gl::Texture wear_;
    const TerrainWear* wearSource_ = nullptr;
    std::vector<std::int8_t> levels_; // this frame's level per chunk, -1 where not drawn
    std::vector<std::pair<float, const TerrainMesh::Chunk*>> inView_; // this frame's, by distance
    // This frame's index list per chunk in view, in the order of inView_.
    std::vector<const std::vector<std::uint16_t>*> lists_;
};

} // namespace mh
