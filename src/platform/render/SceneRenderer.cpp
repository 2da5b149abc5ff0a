#include "platform/render/SceneRenderer.h"

#include "platform/render/MeshGeometry.h"
#include "platform/render/ViewFrustum.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace mh {

SceneRenderer SceneRenderer::create() {
    std::array<Solid, 4> solids;
    const MeshShape::Kind kinds[] = {MeshShape::Kind::Box, MeshShape::Kind::Sphere,
                                     MeshShape::Kind::Cylinder, MeshShape::Kind::Cone};
    for (auto kind : kinds) {
        MeshGeometry geometry = MeshGeometry::build(kind);
        Solid& s = solids[static_cast<std::size_t>(kind)];
        s.vao = gl::makeVertexArray();
        s.vbo = gl::makeBuffer();
        s.count = static_cast<GLsizei>(geometry.vertices.size());
        glBindVertexArray(s.vao.get());
        glBindBuffer(GL_ARRAY_BUFFER, s.vbo.get());
        glBufferData(
            GL_ARRAY_BUFFER,
            static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshGeometry::Vertex)),
            geometry.vertices.data(), GL_STATIC_DRAW);
        using V = MeshGeometry::Vertex;
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V),
                              reinterpret_cast<const void*>(offsetof(V, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V),
                              reinterpret_cast<const void*>(offsetof(V, normal)));
    }
    glBindVertexArray(0);
    return SceneRenderer(std::move(solids));
}

SceneRenderer::SceneRenderer(std::array<Solid, 4> solids) : solids_(std::move(solids)) {}

void SceneRenderer::draw(const SceneView& view, const MeshPrograms& programs) {
    const glm::mat4 viewProjection = view.projection * view.view;
    // The file meshes' program, with one constant copy per solid: white corners, no picture,
    // the solid's colour as the copy's tint.
    const MeshPrograms::Lit& lit = programs.near();
    programs.use(lit, view, viewProjection);
    glUniform4f(lit.baseColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glUniform1i(lit.useTexture, 0);
    glVertexAttrib4f(MeshPrograms::kColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib2f(MeshPrograms::kUv, 0.0f, 0.0f);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    // A unit solid lies inside the sphere of radius sqrt(3)/2 about its centre.
    const ViewFrustum frustum = ViewFrustum::fromViewProjection(viewProjection);
    auto inView = [&](const SceneView::Mesh& m) {
        const float scale =
            std::max({glm::length(glm::vec3(m.model[0])), glm::length(glm::vec3(m.model[1])),
                      glm::length(glm::vec3(m.model[2]))});
        return frustum.intersectsSphere(glm::vec3(m.model[3]), 0.8661f * scale);
    };
    // Last frame's room, reused; room for a few from the start, so the first burst (see-through)
    // grows no list mid-drive.
    static std::vector<const SceneView::Mesh*> opaque, seeThrough;
    if (seeThrough.capacity() == 0) seeThrough.reserve(64);
    opaque.clear();
    seeThrough.clear();
    for (const auto& mesh : view.meshes) {
        if (mesh.color.a <= 0.0f || !inView(mesh)) continue;
        (mesh.color.a < 1.0f ? seeThrough : opaque).push_back(&mesh);
    }
    // Opaque solids grouped by shape, so each shape's buffers are bound once.
    std::sort(opaque.begin(), opaque.end(),
              [](auto* a, auto* b) { return a->kind != b->kind ? a->kind < b->kind : a < b; });
    bound_ = {};
    for (const auto* mesh : opaque)
        drawMesh(*mesh);
    // See-through solids last, farthest first, over what is behind them.
    auto distance = [&](const SceneView::Mesh* m) {
        return glm::length(glm::vec3(m->model[3]) - view.eye);
    };
    // Equals keep the view's order (their addresses): stable without a sort buffer.
    std::sort(seeThrough.begin(), seeThrough.end(), [&](auto* a, auto* b) {
        const float da = distance(a), db = distance(b);
        return da > db || (da == db && a < b);
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const auto* mesh : seeThrough)
        drawMesh(*mesh);
    glDepthMask(GL_TRUE);

    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::drawCasters(const SceneView& view, const MeshPrograms& programs,
                                const glm::mat4& lightViewProjection) const {
    programs.useCasters(lightViewProjection);
    for (const auto& mesh : view.meshes) {
        auto index = static_cast<std::size_t>(mesh.kind);
        // See-through solids (effects, glass) cast no shadow.
        if (mesh.color.a < 1.0f || index >= solids_.size()) continue;
        MeshPrograms::setCopy(mesh.model, glm::vec4(1.0f));
        glBindVertexArray(solids_[index].vao.get());
        glDrawArrays(GL_TRIANGLES, 0, solids_[index].count);
    }
    glBindVertexArray(0);
}

void SceneRenderer::drawMesh(const SceneView::Mesh& mesh) {
    auto index = static_cast<std::size_t>(mesh.kind);
    if (index >= solids_.size()) return; // a kind this renderer does not know
    glm::mat3 linear(mesh.model);
    float det = glm::determinant(linear);
    if (det == 0.0f) return; // flattened to nothing
    // Outward faces turn clockwise on screen under the left-handed view; a mirroring scale turns
    // them back.
    const GLenum frontFace = det > 0.0f ? GL_CW : GL_CCW;
    if (frontFace != bound_.frontFace) glFrontFace(bound_.frontFace = frontFace);
    MeshPrograms::setCopy(mesh.model, mesh.color);
    const Solid& solid = solids_[index];
    if (solid.vao.get() != bound_.vao) glBindVertexArray(bound_.vao = solid.vao.get());
    glDrawArrays(GL_TRIANGLES, 0, solid.count);
}

} // namespace mh
