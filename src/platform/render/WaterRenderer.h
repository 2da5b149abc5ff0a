#pragma once

#include "platform/render/GlResources.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/WorldLighting.h"

#include <memory>
#include <optional>

namespace mh {

class TerrainMap;
struct TerrainTextures;

/// The water of a map: a sheet at its water level over the map's wet cells, rippling as two
/// sets of waves drift across it, clear at the shore and darker where it runs deep.
class WaterRenderer {
public:
    /// With the detail pictures made at start.
    static std::optional<WaterRenderer> create(const TerrainTextures& pictures);

    /// Blends over what is drawn; does nothing for a map without water.
    void draw(const std::shared_ptr<const TerrainMap>& map, const glm::mat4& viewProjection,
              const glm::vec3& eye, float seconds, const WorldLighting& lighting);

private:
    struct Uniforms {
        GLint viewProjection, level, mapOrigin, mapSize, depths, ripples, seconds;
        WorldLighting::Uniforms light;
    };
    WaterRenderer(ShaderProgram program, gl::Texture ripples);
    void upload(const std::shared_ptr<const TerrainMap>& map);

    ShaderProgram program_;
    Uniforms u_{};
    gl::Texture ripples_;
    gl::VertexArray vao_;
    gl::Buffer corners_; // two triangles a wet rectangle, world x and z
    GLsizei cornerCount_ = 0;
    std::shared_ptr<const TerrainMap> map_;
    gl::Texture depths_;
};

} // namespace mh
