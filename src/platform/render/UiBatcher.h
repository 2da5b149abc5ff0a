#pragma once

#include "platform/render/GlResources.h"
#include "platform/render/ShaderProgram.h"
#include "platform/ui/Color.h"

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

namespace mh {

/// Collects the frame's UI quads in window pixels and draws them in paint order, in as few calls
/// as changes of picture and clip allow. Plain rectangles and text both read the glyph atlas (a
/// plain one its solid corner, see FontAtlas::kSolid), so panels and their labels share draws.
class UiBatcher {
public:
    /// A GL scissor box: x, y from the bottom left of the viewport, width, height.
    using Scissor = glm::ivec4;

    static std::optional<UiBatcher> create();

    /// What follows is cut to `scissor`; nothing: drawn whole.
    void clip(std::optional<Scissor> scissor) { clip_ = scissor; }

    /// A plain rectangle; corners are top-left and bottom-right in window pixels.
    void rect(glm::vec2 topLeft, glm::vec2 bottomRight, const Color& color);
    /// A sprite (a texture with straight alpha) tinted by the colour.
    void sprite(glm::vec2 topLeft, glm::vec2 bottomRight, glm::vec2 uvTopLeft,
                glm::vec2 uvBottomRight, const Color& color, GLuint texture);
    /// A convex-enough fan (every outline point seen from the first): plain when `texture` is 0.
    void fan(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs,
             const Color& color, GLuint texture);
    /// A glyph of the distance-field atlas.
    void glyph(glm::vec2 topLeft, glm::vec2 bottomRight, glm::vec2 uvTopLeft,
               glm::vec2 uvBottomRight, const Color& color);

    /// Draws everything collected over a viewport of that size, then forgets it. Until the atlas
    /// is baked (0), plain rectangles read a white texel of the batcher's own.
    void flush(glm::ivec2 viewport, GLuint atlas);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        Color color;
        float fromAtlas; // 1: the atlas's distance (text, or a plain quad); 0: a sprite's colour
    };
    struct Batch {
        GLuint texture; // a sprite's, or 0 for the atlas given to flush()
        std::optional<Scissor> clip;
        glm::vec2 min, max; // the window pixels its quads cover, as one box
        GLsizei count;      // vertices
        GLsizei first;      // into the uploaded list, worked out at flush()
    };
    /// Vertices added one after another to one batch.
    struct Run {
        std::uint32_t batch, first, count;
    };

    UiBatcher(ShaderProgram program, gl::VertexArray vao, gl::Buffer vbo, gl::Texture white);
    void quad(glm::vec2 topLeft, glm::vec2 bottomRight, glm::vec2 uv0, glm::vec2 uv1,
              const Color& color, GLuint sprite);
    /// Opens the run a quad covering min..max adds its vertices to (with added() after): in the
    /// latest batch of its picture and clip that nothing drawn later overlaps, else in a new one.
    std::vector<Vertex>& batchFor(GLuint texture, glm::vec2 min, glm::vec2 max);
    void added(std::size_t vertices);

    ShaderProgram program_;
    GLint viewport_;
    gl::VertexArray vao_;
    gl::Buffer vbo_;
    gl::Texture white_;
    std::vector<Vertex> vertices_; // in the order they came
    std::vector<Run> runs_;
    std::vector<Batch> batches_;
    std::vector<Vertex> upload_; // batch by batch
    std::optional<Scissor> clip_;
};

} // namespace mh
