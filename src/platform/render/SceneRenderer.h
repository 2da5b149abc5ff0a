#pragma once

#include "platform/render/GlResources.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/WorldLighting.h"

#include <array>
#include <optional>

namespace mh {

/// Draws the 3D view: the four unit solids, each in a buffer of its own, in the view's light
/// and fog.
class SceneRenderer {
public:
    static std::optional<SceneRenderer> create();

    /// Draws into the bound framebuffer, whose colour and depth the caller has cleared.
    void draw(const SceneView& view);
    /// The opaque solids' shapes only, for a depth picture: with the caller's program in use,
    /// which takes each solid's model matrix in `modelUniform`.
    void drawCasters(const SceneView& view, GLint modelUniform) const;

private:
    struct Solid {
        gl::VertexArray vao;
        gl::Buffer vbo;
        GLsizei count = 0;
    };
    struct Uniforms {
        GLint model, viewProjection, normalMatrix, color;
        WorldLighting::Uniforms light;
    };

    SceneRenderer(ShaderProgram program, std::array<Solid, 4> solids);
    void drawMesh(const SceneView::Mesh& mesh);

    /// What the last draw left set, so a run of like solids sets it once.
    struct Bound {
        GLuint vao = 0;
        GLenum frontFace = 0;
        Color color{};
        bool hasColor = false;
    };

    ShaderProgram program_;
    std::array<Solid, 4> solids_;
    Uniforms u_{};
    Bound bound_;
};

} // namespace mh
