#include "platform/render/UiBatcher.h"

#include <algorithm>
#include <cstddef>

namespace mh {
namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
flat out float vMode;
void main() {
    vec2 ndc = vec2(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in float vMode;
uniform sampler2D uAtlas;
uniform sampler2D uSprite;
out vec4 fragColor;
void main() {
    // Premultiplied alpha throughout, so filtered sprite edges do not darken.
    vec4 tint = vec4(vColor.rgb * vColor.a, vColor.a);
    if (vMode < 0.5) {
        fragColor = tint;
    } else if (vMode < 1.5) {
        fragColor = tint * texture(uSprite, vUv);
    } else {
        // Distance field: 0.5 on the outline; the smoothing spans about one screen pixel.
        float d = texture(uAtlas, vUv).r;
        float w = max(fwidth(d) * 0.7, 1e-4);
        fragColor = tint * smoothstep(0.5 - w, 0.5 + w, d);
    }
}
)";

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
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 1, offsetof(Vertex, mode));
    glBindVertexArray(0);
    glUseProgram(program->id());
    glUniform1i(program->uniform("uAtlas"), 0);
    glUniform1i(program->uniform("uSprite"), 1);
    glUseProgram(0);
    return UiBatcher(std::move(*program), std::move(vao), std::move(vbo));
}

UiBatcher::UiBatcher(ShaderProgram program, gl::VertexArray vao, gl::Buffer vbo)
    : program_(std::move(program)), vao_(std::move(vao)), vbo_(std::move(vbo)),
      viewportUniform_(program_.uniform("uViewport")) {}

void UiBatcher::rect(glm::vec2 topLeft, glm::vec2 bottomRight, const Color& color) {
    quad(topLeft, bottomRight, {0, 0}, {0, 0}, color, 0.0f, 0);
}

void UiBatcher::sprite(glm::vec2 topLeft, glm::vec2 bottomRight, glm::vec2 uv0, glm::vec2 uv1,
                       const Color& color, GLuint texture) {
    quad(topLeft, bottomRight, uv0, uv1, color, 1.0f, texture);
}

void UiBatcher::glyph(glm::vec2 topLeft, glm::vec2 bottomRight, glm::vec2 uv0, glm::vec2 uv1,
                      const Color& color) {
    quad(topLeft, bottomRight, uv0, uv1, color, 2.0f, 0);
}

UiBatcher::Batch& UiBatcher::batchFor(GLuint sprite) {
    bool spriteClash =
        !batches_.empty() && sprite && batches_.back().sprite && batches_.back().sprite != sprite;
    if (batches_.empty() || spriteClash || batches_.back().clip != clip_)
        batches_.push_back({sprite, clip_, static_cast<GLsizei>(vertices_.size()), 0});
    if (sprite) batches_.back().sprite = sprite;
    return batches_.back();
}

void UiBatcher::quad(glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, const Color& color,
                     float mode, GLuint sprite) {
    Batch& batch = batchFor(sprite);
    Vertex a{p0, uv0, color, mode};
    Vertex b{{p1.x, p0.y}, {uv1.x, uv0.y}, color, mode};
    Vertex c{p1, uv1, color, mode};
    Vertex d{{p0.x, p1.y}, {uv0.x, uv1.y}, color, mode};
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    batch.count += 6;
}

void UiBatcher::fan(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs,
                    const Color& color, GLuint texture) {
    if (points.size() < 3 || uvs.size() != points.size()) return;
    Batch& batch = batchFor(texture);
    const float mode = texture ? 1.0f : 0.0f;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        vertices_.push_back({points[0], uvs[0], color, mode});
        vertices_.push_back({points[i], uvs[i], color, mode});
        vertices_.push_back({points[i + 1], uvs[i + 1], color, mode});
        batch.count += 3;
    }
}

void UiBatcher::flush(glm::ivec2 viewport, GLuint atlas) {
    if (!vertices_.empty() && viewport.x > 0 && viewport.y > 0) {
        glUseProgram(program_.id());
        glUniform2f(viewportUniform_, static_cast<float>(viewport.x),
                    static_cast<float>(viewport.y));
        glBindVertexArray(vao_.get());
        glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas);
        for (const Batch& batch : batches_) {
            if (batch.clip) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(batch.clip->x, batch.clip->y, std::max(batch.clip->z, 0),
                          std::max(batch.clip->w, 0));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, batch.sprite);
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        }
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
        glUseProgram(0);
    }
    vertices_.clear();
    batches_.clear();
    clip_.reset();
}

} // namespace mh
