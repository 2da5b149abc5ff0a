/*
 * Draws a terrain map's water as flat, blended triangles whose look comes from a depth texture and
 * scrolling ripples. The first draw of a map turns its heights into that texture and its wet areas
 * into triangles; later draws of the same map reuse both and only set uniforms. The shader and the
 * upload share one depth scale, so the texture's values turn back into metres. All of it needs the
 * GL context current, and draw belongs after the opaque scene, whose colours and depths it relies
 * on.
 */
#include "platform/render/WaterRenderer.h"

#include "platform/render/TerrainTextures.h"
#include "platform/terrain/TerrainMap.h"
#include "platform/terrain/WetAreas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

namespace mh {
namespace {

// Metres of depth (and of height above the water) the depth picture holds.
constexpr float kDepthRange = 2.54f;

// The corners carry only x and z; the height comes from uLevel, so the sheet is flat and its waves
// exist only in the fragment shader's normals.
const std::string kVertexShader = std::string(R"(#version 330 core
layout(location = 0) in vec2 aCorner; // world x, z
uniform mat4 uViewProjection;
uniform float uLevel;
out vec3 vWorld;
)") + WorldLighting::kVertexGlsl + R"(
void main() {
    vWorld = vec3(aCorner.x, uLevel, aCorner.y);
    passWorldLight(vWorld, vec3(0, 1, 0));
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// Two ripple layers, repeating every 9 m and 5.3 m, drift in different directions and add up to
// the normal. Each sum stays within -2..2 against an upright 6, so the surface tilts only gently.
// Reflection grows from 0.08 looking straight down to 1 at grazing angles, and the glint is g to
// the power 120 (64 + 32 + 16 + 8). Opacity rises with depth up to 0.92, reached at 1.14 m, or
// higher where reflection is stronger; the smoothstep fades the first 15 cm out so the shore has
// no hard edge.
const std::string kFragmentShader = std::string(R"(#version 330 core
in vec3 vWorld;
uniform vec2 uMapOrigin;
uniform vec2 uMapSize;
uniform sampler2D uDepths;
uniform sampler2D uRipples;
uniform float uSeconds;
out vec4 fragColor;
const float kDepthRange = )" + std::to_string(kDepthRange) +
                                                R"(;
)") + WorldLighting::kGlsl + R"(
void main() {
    float depth = texture(uDepths, (vWorld.xz - uMapOrigin) / uMapSize).r * kDepthRange;
    if (depth <= 0.0) discard;
    vec2 p = vWorld.xz;
    vec3 a = texture(uRipples, p / 9.0 + vec2(uSeconds * 0.021, uSeconds * 0.013)).xyz * 2.0 - 1.0;
    vec3 b = texture(uRipples, p / 5.3 - vec2(uSeconds * 0.017, -uSeconds * 0.027)).xyz * 2.0 - 1.0;
    vec3 n = normalize(vec3(a.x + b.x, 6.0, a.y + b.y));
    vec3 toEye = normalize(uEye - vWorld);
    // Powers by squaring: the software rasteriser makes each pow() a log and an exp.
    float f = 1.0 - max(dot(n, toEye), 0.0), f2 = f * f;
    float fresnel = 0.08 + 0.92 * f2 * f2 * f;
    vec3 shallow = vec3(0.22, 0.36, 0.33), deep = vec3(0.05, 0.16, 0.22);
    vec3 body = worldLight(mix(shallow, deep, clamp(depth / 2.5, 0.0, 1.0)), vec3(0, 1, 0));
    vec3 sky = mix(uHorizonColor, uSkyColor, 0.5);
    float g = max(dot(reflect(-uToSun, n), toEye), 0.0), g2 = g * g, g4 = g2 * g2, g8 = g4 * g4;
    float g16 = g8 * g8, g32 = g16 * g16, g64 = g32 * g32;
    float glint = g64 * g32 * g16 * g8 * sunShadow();
    vec3 colour = mix(body, sky, fresnel) + uSunColor * glint * 1.5;
    float alpha = clamp(0.35 + depth * 0.5, 0.0, 0.92);
    alpha = max(alpha, fresnel);
    fragColor = vec4(worldFogAt(colour, vWorld), alpha * smoothstep(0.0, 0.15, depth));
}
)";

gl::Texture rippleTexture(const TerrainTextures& pictures) {
    gl::Texture t = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D, t.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TerrainTextures::kSize, TerrainTextures::kSize, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, pictures.ripples.data());
    // The minifying filter below reads mipmaps, so the texture would be incomplete without them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
    return t;
}

} // namespace

// Gives nullopt when the shader program cannot be built; the ripple texture is made only after
// that succeeded.
std::optional<WaterRenderer> WaterRenderer::create(const TerrainTextures& pictures) {
    auto program = ShaderProgram::build("water", kVertexShader.c_str(), kFragmentShader.c_str());
    if (!program) return std::nullopt;
    return WaterRenderer(std::move(*program), rippleTexture(pictures));
}

WaterRenderer::WaterRenderer(ShaderProgram program, gl::Texture ripples)
    : program_(std::move(program)), ripples_(std::move(ripples)), vao_(gl::makeVertexArray()),
      corners_(gl::makeBuffer()) {
    // The vertex array records which buffer attribute 0 reads, so this is set up once; upload
    // later refills the same buffer without touching the array.
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, corners_.get());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
    u_.viewProjection = program_.uniform("uViewProjection");
    u_.level = program_.uniform("uLevel");
    u_.mapOrigin = program_.uniform("uMapOrigin");
    u_.mapSize = program_.uniform("uMapSize");
    u_.depths = program_.uniform("uDepths");
    u_.ripples = program_.uniform("uRipples");
    u_.seconds = program_.uniform("uSeconds");
    u_.light = WorldLighting::Uniforms::of(program_);
}

// Expects a map with a water level, which draw checks first: the optional is dereferenced here
// unchecked.
void WaterRenderer::upload(const std::shared_ptr<const TerrainMap>& map) {
    map_ = map;
    // Depths below the water, not heights, in signed bytes over kDepthRange: 2 cm steps, and the
    // shore falls where the filtered depth crosses zero. Deeper water and dry land are clamped,
    // which neither the colour (full past 2.5 m) nor the shore needs.
    const float level = *map->settings().waterLevel;
    // One metre is 50 steps: 0.3 m of water is stored as 15 and read back as 15 / 127 * 2.54 = 0.3
    // m, while ground 0.3 m above the water becomes -15.
    std::vector<std::int8_t> depths(map->heights().size());
    for (std::size_t i = 0; i < depths.size(); ++i)
        depths[i] = std::int8_t(std::lround(
            std::clamp((level - map->heights()[i]) / kDepthRange, -1.0f, 1.0f) * 127.0f));
    depths_ = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D, depths_.get());
    // Rows are one byte a sample and tightly packed; GL's default alignment of 4 would misread
    // widths that are not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8_SNORM, map->samplesX(), map->samplesZ(), 0, GL_RED,
                 GL_BYTE, depths.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    // The sheet lies only over the wet cells: the rest of the map would be tested against the
    // ground in front of it, pixel by pixel, for nothing.
    std::vector<glm::vec2> corners;
    // Six corners a rectangle, as two triangles sharing the diagonal from min to max.
    for (const WetAreas::Rectangle& r : WetAreas::of(*map))
        corners.insert(corners.end(),
                       {r.min, {r.max.x, r.min.y}, r.max, r.min, r.max, {r.min.x, r.max.y}});
    cornerCount_ = GLsizei(corners.size());
    glBindBuffer(GL_ARRAY_BUFFER, corners_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(glm::vec2)), corners.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void WaterRenderer::draw(const std::shared_ptr<const TerrainMap>& map,
                         const glm::mat4& viewProjection, const glm::vec3& eye, float seconds,
                         const WorldLighting& lighting) {
    if (!map || !map->settings().waterLevel) return;
    // Maps are compared by pointer. Holding map_ keeps the old map alive, so a new one can never
    // appear at the same address and be taken for it.
    if (map != map_) upload(map);
    // A map whose level wets no cell keeps a count of zero, so it is not searched again every
    // frame.
    if (cornerCount_ == 0) return;
    glUseProgram(program_.id());
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1f(u_.level, *map->settings().waterLevel);
    // Sample centres: the depths texture spans the map from its first sample to its last.
    const glm::vec2 texel =
        map->settings().size / glm::vec2(float(map->samplesX() - 1), float(map->samplesZ() - 1));
    // Half a texel is added on every side. With 101 samples over 100 m the texel is 1 m, the
    // origin moves by -0.5 and the size becomes 101, so the first sample is looked up at 0.5 /
    // 101, the centre of its texel.
    const glm::vec2 origin = map->settings().origin - texel * 0.5f;
    const glm::vec2 size = map->settings().size + texel;
    glUniform2fv(u_.mapOrigin, 1, glm::value_ptr(origin));
    glUniform2fv(u_.mapSize, 1, glm::value_ptr(size));
    // These unit numbers must match the texture units bound below.
    glUniform1i(u_.depths, 0);
    glUniform1i(u_.ripples, 1);
    glUniform1f(u_.seconds, seconds);
    lighting.apply(u_.light, eye);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, depths_.get());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, ripples_.get());
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    // Water is hidden by ground in front of it but writes no depth itself, so it does not hide
    // what is drawn later.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The sheet shows from below as well, and the winding of its triangles does not matter.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_.get());
    glDrawArrays(GL_TRIANGLES, 0, cornerCount_);
    glBindVertexArray(0);
    // Depth writes must come back on: with the mask off, later draws and even a depth clear would
    // leave the depth buffer unchanged.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

} // namespace mh
