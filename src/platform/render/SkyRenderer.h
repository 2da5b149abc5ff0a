#pragma once

#include "platform/render/GlResources.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/WorldLighting.h"

#include <optional>

namespace mh {

/// The sky behind everything: a gradient from the horizon (the fog's colour, so far hills
/// melt into it) up to the zenith, and the sun's disc with its glow.
class SkyRenderer {
public:
    static std::optional<SkyRenderer> create();

    /// Fills the bound framebuffer's colour where the depth is still clear, so it is best drawn
    /// after the opaque world; depth is left alone.
    void draw(const glm::mat4& viewProjection, const glm::vec3& eye, const WorldLighting& lighting);

private:
    struct Uniforms {
        GLint inverseViewProjection, eye, toSun, sunColor, skyColor, horizonColor, groundAmbient;
    };
    SkyRenderer(ShaderProgram program, gl::VertexArray vao);

    ShaderProgram program_;
    gl::VertexArray vao_; // empty: the triangle comes from gl_VertexID
    Uniforms u_{};
};

} // namespace mh
