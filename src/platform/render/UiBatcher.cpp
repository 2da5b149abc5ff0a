/*
 * Turns plain rectangles, sprites, glyphs and fans given in window pixels, y down, into triangles,
 * and draws them grouped by picture and scissor box. Each shape calls batchFor() to pick a batch
 * and open a run, appends its vertices to one shared list, then calls added() so the counts match.
 * flush() regroups that list batch by batch, uploads it once, draws each batch and empties the
 * lists. The clip is read as each shape arrives, so it must be set before the shapes it cuts.
 * Colours leave the shader premultiplied, and the blend mode is left as the caller set it.
 */
#include "platform/render/UiBatcher.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <glm/common.hpp>

namespace mh {
namespace {

// Pixels map to clip space with y flipped: in an 800 by 600 viewport (0, 0) becomes (-1, 1) and
// (800, 600) becomes (1, -1). The attribute locations must match the calls in create().
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aFromAtlas;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
flat out float vFromAtlas;
void main() {
    vec2 ndc = vec2(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
    vUv = aUv;
    // Premultiplied alpha throughout, so filtered sprite edges do not darken.
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vFromAtlas = aFromAtlas;
}
)";

// One picture read a pixel, whatever the quad: the software rasteriser runs both sides of any
// branch, so the two readings are blended by the vertex's flag instead.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in float vFromAtlas;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    // Distance field: 0.5 on the outline; the smoothing spans about one screen pixel.
    float w = max(fwidth(t.r) * 0.7, 1e-4);
    float cover = smoothstep(0.5 - w, 0.5 + w, t.r);
    fragColor = vColor * mix(t, vec4(cover), vFromAtlas);
}
)";

// Where a plain quad reads the atlas: its corner texel, inside the solid block (and the only
// texel of the stand-in white picture).
constexpr glm::vec2 kSolidUv{0.0f, 0.0f};

} // namespace

std::optional<UiBatcher> UiBatcher::create() {
    auto program = ShaderProgram::build("UI", kVertexShader, kFragmentShader);
    if (!program) return std::nullopt;
    gl::VertexArray vao = gl::makeVertexArray();
    gl::Buffer vbo = gl::makeBuffer();
    glBindVertexArray(vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, vbo.get());
    auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    // Each pointer captures the buffer bound at this moment, so the vertex buffer must be bound
    // before these calls.
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 1, offsetof(Vertex, fromAtlas));
    glBindVertexArray(0);
    gl::Texture white = gl::makeTexture();
    const unsigned char full = 255;
    glBindTexture(GL_TEXTURE_2D, white.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // One red channel is enough, because atlas quads use only t.r: a full 1.0 lies beyond the
    // smoothing band and gives full cover.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &full);
    // The default minifying filter expects mipmaps; without this the one-level texture would be
    // incomplete and read as black, hiding plain quads.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    // glUniform1i writes to the program in use. Unit 0 is the one flush() binds its pictures to.
    glUseProgram(program->id());
    glUniform1i(program->uniform("uTexture"), 0);
    glUseProgram(0);
    return UiBatcher(std::move(*program), std::move(vao), std::move(vbo), std::move(white));
}

// The uniform is looked up in the member, since the parameter has been moved from by then;
// program_ must therefore stay declared before viewport_.
UiBatcher::UiBatcher(ShaderProgram program, gl::VertexArray vao, gl::Buffer vbo, gl::Texture white)
    : program_(std::move(program)), viewport_(program_.uniform("uViewport")), vao_(std::move(vao)),
      vbo_(std::move(vbo)), white_(std::move(white)) {}

void UiBatcher::rect(glm::vec2 topLeft, glm::vec2 bottomRight, const Color& color) {
    quad(topLeft, bottomRight, kSolidUv, kSolidUv, color, 0);
}

void UiBatcher::sprite(glm::vec2 topLeft, glm::vec2 bottomRight, glm::vec2 uv0, glm::vec2 uv1,
                       const Color& color, GLuint texture) {
    // A texture of 0 would be taken for an atlas quad.
    quad(topLeft, bottomRight, uv0, uv1, color, texture);
}

void UiBatcher::glyph(glm::vec2 topLeft, glm::vec2 bottomRight, glm::vec2 uv0, glm::vec2 uv1,
                      const Color& color) {
    quad(topLeft, bottomRight, uv0, uv1, color, 0);
}

std::vector<UiBatcher::Vertex>& UiBatcher::batchFor(GLuint texture, glm::vec2 min, glm::vec2 max) {
    // A quad may join an earlier batch of its picture when nothing drawn after that batch lies
    // under it: the frame looks the same, in fewer draws. Panels, icons and texts alternate, and
    // the driver pays for every draw.
    constexpr std::size_t kLookBack = 16;
    std::size_t chosen = batches_.size();
    // Newest first, at most 16 batches: with 20 of them it visits 19 down to 4.
    for (std::size_t i = batches_.size(); i-- > 0 && batches_.size() - i <= kLookBack;) {
        Batch& b = batches_[i];
        // The match is tested before the overlap, since a quad may cover its own batch: its
        // vertices follow the older ones and still paint over them.
        if (b.texture == texture && b.clip == clip_) {
            b.min = glm::min(b.min, min);
            b.max = glm::max(b.max, max);
            chosen = i;
            break;
        }
        // Strict comparisons let neighbours share an edge: spans 0..10 and 10..20 do not overlap.
        if (min.x < b.max.x && b.min.x < max.x && min.y < b.max.y && b.min.y < max.y) break;
    }
    if (chosen == batches_.size()) batches_.push_back({texture, clip_, min, max, 0, 0});
    // The vertices go on in the order they come, in runs of one batch each; flush() gathers
    // every batch's runs together. All lists are flat, so their room carries over frames.
    if (runs_.empty() || runs_.back().batch != chosen)
        runs_.push_back(
            {static_cast<std::uint32_t>(chosen), static_cast<std::uint32_t>(vertices_.size()), 0});
    return vertices_;
}

// Credits the newest run, so it must follow the appending before batchFor() is called again.
void UiBatcher::added(std::size_t vertices) {
    runs_.back().count += static_cast<std::uint32_t>(vertices);
    batches_[runs_.back().batch].count += static_cast<GLsizei>(vertices);
}

void UiBatcher::quad(glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, const Color& color,
                     GLuint sprite) {
    // The corners may come in either order, but the overlap test needs a true minimum and maximum.
    auto& out = batchFor(sprite, glm::min(p0, p1), glm::max(p0, p1));
    const float fromAtlas = sprite ? 0.0f : 1.0f;
    Vertex a{p0, uv0, color, fromAtlas};
    Vertex b{{p1.x, p0.y}, {uv1.x, uv0.y}, color, fromAtlas};
    Vertex c{p1, uv1, color, fromAtlas};
    Vertex d{{p0.x, p1.y}, {uv0.x, uv1.y}, color, fromAtlas};
    out.insert(out.end(), {a, b, c, a, c, d});
    added(6);
}

void UiBatcher::fan(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs,
                    const Color& color, GLuint texture) {
    // Plain fans need matching uvs too, though their values go unread.
    if (points.size() < 3 || uvs.size() != points.size()) return;
    glm::vec2 min = points[0], max = points[0];
    for (glm::vec2 p : points) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    auto& out = batchFor(texture, min, max);
    // A plain fan reads the atlas's solid corner at every point.
    auto uv = [&](std::size_t i) { return texture ? uvs[i] : kSolidUv; };
    const float fromAtlas = texture ? 0.0f : 1.0f;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        out.push_back({points[0], uv(0), color, fromAtlas});
        out.push_back({points[i], uv(i), color, fromAtlas});
        out.push_back({points[i + 1], uv(i + 1), color, fromAtlas});
    }
    // Five points make three triangles, so nine vertices.
    added(3 * (points.size() - 2));
}

void UiBatcher::flush(glm::ivec2 viewport, GLuint atlas) {
    // Each batch's vertices side by side, in batch order.
    GLsizei first = 0;
    // Batches of 6, 12 and 6 vertices start at 0, 6 and 18.
    for (Batch& batch : batches_) {
        batch.first = first;
        first += batch.count;
    }
    upload_.resize(vertices_.size());
    for (const Run& run : runs_) {
        Batch& batch = batches_[run.batch];
        std::copy_n(vertices_.begin() + run.first, run.count, upload_.begin() + batch.first);
        // first doubles as the write position: the batch of 12 at 6, filled by two runs of 6, ends
        // at 18.
        batch.first += static_cast<GLsizei>(run.count);
    }
    // The shader divides by the viewport size. A skipped draw still drops the collected shapes
    // below.
    if (!upload_.empty() && viewport.x > 0 && viewport.y > 0) {
        glBindVertexArray(vao_.get());
        glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(Vertex)),
                     upload_.data(), GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        glUseProgram(program_.id());
        glUniform2f(viewport_, static_cast<float>(viewport.x), static_cast<float>(viewport.y));
        for (const Batch& batch : batches_) {
            if (batch.clip) {
                glEnable(GL_SCISSOR_TEST);
                // GL rejects a negative width or height and would keep the previous box; zero
                // draws nothing.
                glScissor(batch.clip->x, batch.clip->y, std::max(batch.clip->z, 0),
                          std::max(batch.clip->w, 0));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture
                                         : atlas       ? atlas
                                                       : white_.get());
            // first now stands at the batch's end
            glDrawArrays(GL_TRIANGLES, batch.first - batch.count, batch.count);
        }
        // Left on, the last box would also cut whatever is drawn or cleared next.
        glDisable(GL_SCISSOR_TEST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindVertexArray(0);
        glUseProgram(0);
    }
    vertices_.clear();
    runs_.clear();
    batches_.clear();
    clip_.reset();
}

} // namespace mh
