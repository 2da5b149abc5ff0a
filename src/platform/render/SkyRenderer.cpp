/*
 * Paints the sky with a single screen-covering triangle whose corners carry rays from the eye to
 * the far plane. Creation builds the program and looks up its uniforms once; each draw then
 * inverts the view-projection, uploads it with the eye and the lighting, and shades only pixels
 * whose depth is still at the far value. The draw sets the depth, blend and cull state it needs
 * itself, and leaves blending and culling off.
 */
#include "platform/render/SkyRenderer.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace mh {
namespace {

// The far plane's points have one w under a perspective, so the way from the eye to them
// changes linearly across the screen: worked out at the corners, only normalised per pixel.
const char* kVertexShader = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vRay;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - uEye;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The glow is two powers of the cosine between ray and sun: 8 + 4 = 12 for the wide haze and 256 +
// 32 + 8 + 4 = 300 for the tight halo. The disc is full within about 1.4 degrees of the sun
// (cosine 0.9997) and gone by about 1.7 (0.99955). These angles hold only while uToSun has unit
// length. Below the horizon the darkening is complete once the ray's y reaches -0.25.
const char* kFragmentShader = R"(#version 330 core
in vec3 vRay;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundAmbient;
out vec4 fragColor;
// Powers by squaring and a square root: the software rasteriser makes each pow() a log and an
// exp per pixel.
void main() {
    vec3 ray = normalize(vRay);
    float up = ray.y;
    vec3 colour = mix(uHorizonColor, uSkyColor, sqrt(clamp(up, 0.0, 1.0)));
    // Below the horizon the haze darkens a little toward the ground.
    colour = mix(colour, mix(uHorizonColor, uGroundAmbient, 0.35), clamp(-up * 4.0, 0.0, 1.0));
    float toward = max(dot(ray, uToSun), 0.0);
    float t2 = toward * toward, t4 = t2 * t2, t8 = t4 * t4, t16 = t8 * t8, t32 = t16 * t16;
    float t64 = t32 * t32, t128 = t64 * t64, t256 = t128 * t128;
    colour += uSunColor * (t8 * t4 * 0.25 + t256 * t32 * t8 * t4 * 0.6);
    colour = mix(colour, uSunColor * 1.4, smoothstep(0.99955, 0.9997, toward));
    fragColor = vec4(colour, 1.0);
}
)";

} // namespace

std::optional<SkyRenderer> SkyRenderer::create() {
    auto program = ShaderProgram::build("sky", kVertexShader, kFragmentShader);
    if (!program) return std::nullopt;
    return SkyRenderer(std::move(*program), gl::makeVertexArray());
}

SkyRenderer::SkyRenderer(ShaderProgram program, gl::VertexArray vao)
    : program_(std::move(program)), vao_(std::move(vao)) {
    u_.inverseViewProjection = program_.uniform("uInverseViewProjection");
    u_.eye = program_.uniform("uEye");
    u_.toSun = program_.uniform("uToSun");
    u_.sunColor = program_.uniform("uSunColor");
    u_.skyColor = program_.uniform("uSkyColor");
    u_.horizonColor = program_.uniform("uHorizonColor");
    u_.groundAmbient = program_.uniform("uGroundAmbient");
}

void SkyRenderer::draw(const glm::mat4& viewProjection, const glm::vec3& eye,
                       const WorldLighting& l) {
    glUseProgram(program_.id());
    const glm::mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(u_.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(u_.eye, 1, glm::value_ptr(eye));
    glUniform3fv(u_.toSun, 1, glm::value_ptr(l.toSun));
    glUniform3fv(u_.sunColor, 1, glm::value_ptr(l.sunColor));
    glUniform3fv(u_.skyColor, 1, glm::value_ptr(l.skyColor));
    glUniform3fv(u_.horizonColor, 1, glm::value_ptr(l.horizonColor));
    glUniform3fv(u_.groundAmbient, 1, glm::value_ptr(l.groundAmbient));
    // At the far plane: only the pixels nothing has covered are shaded.
    glEnable(GL_DEPTH_TEST);
    // The triangle's depth is exactly 1, equal to a cleared depth buffer, so GL_LESS would reject
    // every pixel of it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_.get());
    // Vertex ids 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3). The core profile needs a vertex
    // array bound even though no attribute is read.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthFunc(GL_LESS);
    // Depth clears obey this mask too, so leaving it off would keep the next clear from working.
    glDepthMask(GL_TRUE);
    glUseProgram(0);
}

} // namespace mh
