#pragma once

#include "platform/render/ShaderProgram.h"
#include "platform/terrain/MapSettings.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace mh {

/// The light and air of the world one frame is drawn in: one sun (with its shadow map, when
/// there is one), sky-and-ground ambient, and a fog that fades into the sky's horizon. Every
/// shader of the 3D view shares it through `kVertexGlsl` and `kGlsl`, so all of them sit in
/// the same haze.
struct WorldLighting {
    glm::vec3 toSun{-0.458f, 0.814f, -0.356f}; // unit vector toward the sun
    glm::vec3 sunColor{1.0f, 0.95f, 0.85f};
    glm::vec3 skyColor{0.32f, 0.52f, 0.82f};
    glm::vec3 horizonColor{0.72f, 0.80f, 0.88f};
    glm::vec3 groundAmbient{0.30f, 0.27f, 0.23f};
    float fogDistance = 700.0f;
    /// World to the shadow map's clip space; shadowTexture 0 means no shadows this frame.
    glm::mat4 shadowMatrix{1.0f};
    GLuint shadowTexture = 0;

    /// The texture unit the shadow map is bound to while the 3D view draws.
    static constexpr int kShadowUnit = 7;

    static WorldLighting fromMap(const MapSettings& map);

    /// Vertex GLSL declaring `void passWorldLight(vec3 world, vec3 normal)`, which a vertex
    /// shader calls to hand kGlsl its per-corner terms; paste it after the version line.
    static const char* const kVertexGlsl;
    /// Fragment GLSL declaring the uniforms, `float sunShadow()` (1 in full sun),
    /// `vec3 worldLight(vec3 base, vec3 normal)`,
    /// `vec3 worldFog(vec3 colour)` and `vec3 worldFogAt(vec3 colour, vec3 world)`; paste it
    /// after the version line and the ins.
    static const char* const kGlsl;
    /// Vertex GLSL declaring the same uniforms and `vec3 worldLitAt(vec3 base, vec3 world,
    /// vec3 normal)`: light and fog for a whole vertex, without the sun's shadow, for things
    /// drawn so small that neither would show per pixel; paste it after the version line.
    static const char* const kVertexLitGlsl;

    /// Where a program keeps the uniforms of kGlsl.
    struct Uniforms {
        GLint eye, toSun, sunColor, skyColor, horizonColor, groundAmbient, fogDistance,
            shadowMatrix, shadowMap, shadows;
        static Uniforms of(const ShaderProgram& program);
    };
    /// Sets the uniforms of the program in use and binds the shadow map.
    void apply(const Uniforms& u, const glm::vec3& eye) const;
};

} // namespace mh
