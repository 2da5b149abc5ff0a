#pragma once

#include "platform/render/GlResources.h"
#include "platform/render/MeshPrograms.h"
#include "platform/render/SceneView.h"

#include <array>

namespace mh {

/// Draws the 3D view's unit solids, each shape in a buffer of its own, with the file meshes'
/// programs: in the view's light and fog, and into the sun's map.
class SceneRenderer {
public:
    static SceneRenderer create();

    /// Draws into the bound framebuffer, depth-tested against what is there; the see-through
    /// solids last, farthest first.
    void draw(const SceneView& view, const MeshPrograms& programs);
    /// The opaque solids' depth, seen from the sun, into the bound shadow map.
    void drawCasters(const SceneView& view, const MeshPrograms& programs,
                     const glm::mat4& lightViewProjection) const;

private:
    struct Solid {
        gl::VertexArray vao;
        gl::Buffer vbo;
        GLsizei count = 0;
    };
    explicit SceneRenderer(std::array<Solid, 4> solids);
    void drawMesh(const SceneView::Mesh& mesh);

    /// What the last draw left set, so a run of like solids sets it once.
    struct Bound {
        GLuint vao = 0;
        GLenum frontFace = 0;
    };

    std::array<Solid, 4> solids_;
    Bound bound_;
};

} // namespace mh
