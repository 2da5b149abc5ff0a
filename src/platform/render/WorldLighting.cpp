/*
 * Builds the GLSL text that shaders paste in for sunlight, shadow and fog, and uploads the values
 * that text reads. The pieces are joined into three texts at compile time: a vertex and fragment
 * pair linked by vSunFog, and a vertex-only one that lights and fogs whole corners. At run time
 * fromMap() fills the light from a map's settings, Uniforms::of() looks up a program's locations
 * once, and apply() sends the values through them.
 */
#include "platform/render/WorldLighting.h"

#include <array>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string_view>

namespace mh {
namespace {

/// The pieces below pasted into one text at compile time, so the shaders other files build from
/// them while the program starts never see them unmade.
template <std::size_t... N> constexpr auto join(const char (&... parts)[N]) {
    // Each N counts its literal's terminator, so those are taken off and one is added back: "ab"
    // and "c" give 3 + 2 - 2 + 1 = 4. The zeroed last element ends the text.
    std::array<char, (N + ...) - sizeof...(N) + 1> text{};
    std::size_t at = 0;
    for (const std::string_view part : {std::string_view(parts, N - 1)...})
        for (const char c : part)
            text[at++] = c;
    return text;
}

// Squaring d keeps near things clear and thickens the haze later: the fog is about 0.22 at half of
// uFogDistance, 0.63 at it and 0.98 at twice it.
constexpr char kFog[] = R"(
uniform vec3 uEye;
uniform float uFogDistance;

float fogAt(vec3 world) {
    float d = length(world - uEye) / uFogDistance;
    return 1.0 - exp(-d * d);
}
)";

// The fog amount and the sun's shadow-map coordinate change smoothly over a triangle (the
// coordinate even linearly, the sun's projection being parallel), so they are worked out per
// corner and interpolated instead of per pixel.
constexpr char kSunFogAt[] = R"(
uniform mat4 uShadowMatrix;
vec4 sunFogAt(vec3 world, vec3 n) {
    // Pushed off the surface along its normal, so a face does not shadow itself.
    vec4 p = uShadowMatrix * vec4(world + normalize(n) * 0.12, 1.0);
    return vec4(p.xyz / p.w * 0.5 + 0.5, fogAt(world));
}
)";

// Points outside the shadow map count as lit. The fade runs over the outer tenth on each side: at
// c.x = 0.95 the edge is 0.45, so half of the shadow is left.
constexpr char kLight[] = R"(
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundAmbient;
uniform sampler2DShadow uShadowMap;
uniform bool uShadows;

float sunShadowAt(vec3 c) {
    if (!uShadows) return 1.0;
    if (c.x <= 0.0 || c.y <= 0.0 || c.x >= 1.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    // One tap: the sampler compares and blends the four nearest texels itself. Toward the map's
    // edge the shadow fades, so where it ends draws no line.
    vec2 edge = abs(c.xy - 0.5);
    float fade = smoothstep(0.4, 0.5, max(edge.x, edge.y));
    return mix(texture(uShadowMap, vec3(c.xy, c.z - 0.0015)), 1.0, fade);
}

// `facing` is the cosine toward the sun (0 when turned away), `up` the normal's height.
vec3 worldLightFacing(vec3 base, float facing, float up, float shadow) {
    vec3 sky = mix(uHorizonColor, uSkyColor, 0.6);
    vec3 ambient = mix(uGroundAmbient, sky, up * 0.5 + 0.5) * 0.75;
    return base * (ambient + uSunColor * (facing * shadow * 0.9));
}

vec3 worldLightShadowed(vec3 base, vec3 n, float shadow) {
    return worldLightFacing(base, max(dot(n, uToSun), 0.0), n.y, shadow);
}
)";

// kFog must come before kSunFogAt, which calls fogAt().
constexpr auto kVertexText = join(kFog, kSunFogAt, R"(
out vec4 vSunFog;

void passWorldLight(vec3 world, vec3 n) {
    vSunFog = sunFogAt(world, n);
}
)");

// vSunFog must keep the name and type that kVertexText gives it, or the two stages do not link.
constexpr auto kFragmentText = join(kFog, kLight, R"(
in vec4 vSunFog;

float sunShadow() {
    return sunShadowAt(vSunFog.xyz);
}

vec3 worldLight(vec3 base, vec3 n) {
    return worldLightShadowed(base, n, sunShadow());
}

vec3 worldFog(vec3 colour) {
    return mix(colour, uHorizonColor, vSunFog.w);
}

// For surfaces too large for the corners' fog, such as the one quad of the water.
vec3 worldFogAt(vec3 colour, vec3 world) {
    return mix(colour, uHorizonColor, fogAt(world));
}
)");

// Copies this small lie beyond the sun's shadows or show too few pixels to carry one: unshadowed,
// which spares every corner a lookup in the shadow map.
constexpr auto kVertexLitText = join(kFog, kLight, R"(
vec3 worldLitAt(vec3 base, vec3 world, vec3 n) {
    return mix(worldLightShadowed(base, n, 1.0), uHorizonColor, fogAt(world));
}
)");

} // namespace

const char* const WorldLighting::kVertexGlsl = kVertexText.data();
const char* const WorldLighting::kGlsl = kFragmentText.data();
const char* const WorldLighting::kVertexLitGlsl = kVertexLitText.data();

// The shadow matrix and texture keep their defaults, so the result is unshadowed until the caller
// fills them in. map.toSun may have any length but zero.
WorldLighting WorldLighting::fromMap(const MapSettings& map) {
    WorldLighting l;
    l.toSun = glm::normalize(map.toSun);
    l.sunColor = map.sunColor;
    l.skyColor = map.skyColor;
    l.horizonColor = map.horizonColor;
    l.groundAmbient = map.groundAmbient;
    l.fogDistance = map.fogDistance;
    return l;
}

// The order must match the members of Uniforms: all are GLint, so a swapped pair would still
// compile.
WorldLighting::Uniforms WorldLighting::Uniforms::of(const ShaderProgram& p) {
    return {p.uniform("uEye"),         p.uniform("uToSun"),        p.uniform("uSunColor"),
            p.uniform("uSkyColor"),    p.uniform("uHorizonColor"), p.uniform("uGroundAmbient"),
            p.uniform("uFogDistance"), p.uniform("uShadowMatrix"), p.uniform("uShadowMap"),
            p.uniform("uShadows")};
}

void WorldLighting::apply(const Uniforms& u, const glm::vec3& eye) const {
    glUniform3fv(u.eye, 1, glm::value_ptr(eye));
    glUniform3fv(u.toSun, 1, glm::value_ptr(toSun));
    glUniform3fv(u.sunColor, 1, glm::value_ptr(sunColor));
    glUniform3fv(u.skyColor, 1, glm::value_ptr(skyColor));
    glUniform3fv(u.horizonColor, 1, glm::value_ptr(horizonColor));
    glUniform3fv(u.groundAmbient, 1, glm::value_ptr(groundAmbient));
    glUniform1f(u.fogDistance, fogDistance);
    glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    // Set even without shadows: a sampler left on unit 0 could share it with an ordinary texture,
    // and GL rejects draws where samplers of different types use one unit.
    glUniform1i(u.shadowMap, kShadowUnit);
    glUniform1i(u.shadows, shadowTexture != 0 ? 1 : 0);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    // Back to unit 0, so that a later bind that selects no unit does not replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
}

} // namespace mh
