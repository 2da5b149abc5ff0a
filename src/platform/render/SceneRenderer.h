#pragma once

#include "platform/render/GlResources.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"

#include <array>
#include <optional>

namespace mh {

/// Draws the 3D view: the four unit solids, each in a buffer of its own, lit by a low sun and
/// a sky-and-earth ambient, fading into the camera's background with distance.
class SceneRenderer {
public:
    static std::optional<SceneRenderer> create();

    /// Draws into the bound framebuffer, whose colour and depth the caller has cleared.
    void draw(const SceneView& view);

private:
    struct Solid {
        gl::VertexArray vao;
        gl::Buffer vbo;
        GLsizei count = 0;
    };
    struct Uniforms {
        GLint model, viewProjection, normalMatrix, color, eye, fogColor, fogDensity, surface;
    };

    SceneRenderer(ShaderProgram program, std::array<Solid, 4> solids);
    void drawMesh(const SceneView::Mesh& mesh);

    ShaderProgram program_;
    std::array<Solid, 4> solids_;
    Uniforms u_{};
};

} // namespace mh
