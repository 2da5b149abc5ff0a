#pragma once

#include "platform/render/FontMetrics.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace mh {

/// A signed-distance bitmap of one glyph: 128 on the outline, rising inside.
struct GlyphSdf {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the bitmap's top-left corner, in pixels, y down.
    glm::ivec2 offset{0};
    std::vector<unsigned char> pixels;
};

/// A TrueType face read from a file: metrics for layout, distance bitmaps for the atlas.
class Font final : public FontMetrics {
public:
    /// The face in `file`, or nullptr when the file is missing or not a font.
    static std::unique_ptr<Font> load(const std::filesystem::path& file);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float ascent() const override { return ascent_; }
    float descent() const override { return descent_; }
    float lineGap() const override { return lineGap_; }
    bool hasGlyph(char32_t c) const override;
    float advance(char32_t c) const override;
    float kerning(char32_t left, char32_t right) const override;

    /// The glyph at `pixelsPerEm` with `padding` pixels of distance field around it; empty for
    /// glyphs without an outline (spaces).
    GlyphSdf distanceField(char32_t c, float pixelsPerEm, int padding) const;

    /// Hands back the memory of the file's pages read so far: once the atlas is baked, its
    /// outlines are not read again, and layout reads the few pages of metrics it needs anew.
    void releaseReadPages() const;

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);

    std::unique_ptr<Face> face_;
    float emScale_ = 0.0f; // em per font unit
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
};

} // namespace mh
