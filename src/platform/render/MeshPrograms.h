#pragma once

#include "platform/render/ShaderProgram.h"
#include "platform/render/WorldLighting.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <optional>

namespace mh {

struct SceneView;

/// The programs that draw every lit solid and file mesh, one per way of lighting it, and their
/// depth-only twin for the sun's map. A copy's model matrix and tint come in per-copy
/// attributes: an instanced draw feeds them from a buffer, a lone solid sets them with setCopy().
class MeshPrograms {
public:
    static constexpr unsigned kColor = 2, kUv = 3, kModel = 4, kTint = 8; // attribute locations

    /// A lit program and where it keeps its uniforms (-1 for those it lacks).
    struct Lit {
        explicit Lit(ShaderProgram built);
        ShaderProgram program;
        GLint viewProjection, baseColor, useTexture, texture;
        WorldLighting::Uniforms light;
    };

    /// Nothing when a shader fails to build (the error is logged).
    static std::optional<MeshPrograms> create();

    /// Lit per pixel.
    const Lit& near() const { return near_; }
    /// Lit per corner, for copies a dozen pixels across.
    const Lit& distant() const { return distant_; }

    /// Puts `lit` in use with the view's camera, light and shadow map.
    void use(const Lit& lit, const SceneView& view, const glm::mat4& viewProjection) const;
    /// Puts the depth-only program in use, seen from the sun.
    void useCasters(const glm::mat4& lightViewProjection) const;
    /// One copy's model and tint for the draws that follow without per-copy arrays.
    static void setCopy(const glm::mat4& model, const glm::vec4& tint);

private:
    MeshPrograms(ShaderProgram near, ShaderProgram distant, ShaderProgram casters);

    Lit near_;
    Lit distant_;
    ShaderProgram casters_;
    GLint casterViewProjection_;
};

} // namespace mh
