#pragma once

#include "platform/render/FontMetrics.h"

#include <glm/vec2.hpp>
#include <unordered_map>
#include <vector>

namespace mh {

class Font;

/// Where one glyph sits in the atlas and how big it is around the pen.
struct AtlasGlyph {
    /// Texture coordinates; v grows downwards, as the rows are stored.
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    /// The quad around the pen on the baseline, in em units, y up; empty for spaces.
    glm::vec2 boxMin{0.0f};
    glm::vec2 boxMax{0.0f};
};

/// Every glyph the game's texts use, from every face, baked once as distance fields into one
/// single-channel texture, so any font size draws sharp from the same atlas in one batch.
class FontAtlas {
public:
    static constexpr float kPixelsPerEm = 48.0f;
    static constexpr int kPadding = 6;
    static constexpr int kWidth = 2048;
    /// Texels a side of the fully inside block in the top-left corner, where plain UI quads read.
    static constexpr int kSolid = 2;

    /// Bakes the faces in order: face i of find() is faces[i].
    static FontAtlas bake(const std::vector<const Font*>& faces);

    /// The glyph of `face`, or nullptr when it was not baked.
    const AtlasGlyph* find(int face, char32_t c) const;
    int faceCount() const { return faceCount_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<unsigned char>& pixels() const { return pixels_; }
    /// Frees the pixels once the GPU holds them; the glyph table stays.
    void releasePixels() { std::vector<unsigned char>().swap(pixels_); } // `= {}` keeps the room

    /// The codepoints baked for each face: printable ASCII, Latin-1, Latin Extended-A and the
    /// punctuation, arrows and replacement mark the game's texts can contain.
    static const std::vector<char32_t>& codepoints();

private:
    static long long key(int face, char32_t c) { return (static_cast<long long>(face) << 32) | c; }

    int faceCount_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> pixels_;
    std::unordered_map<long long, AtlasGlyph> glyphs_;
};

/// One face as laid out: the font's metrics, limited to the glyphs the atlas has.
class AtlasFace final : public FontMetrics {
public:
    AtlasFace(const FontMetrics& font, const FontAtlas& atlas, int face)
        : font_(font), atlas_(atlas), face_(face) {}

    float ascent() const override { return font_.ascent(); }
    float descent() const override { return font_.descent(); }
    float lineGap() const override { return font_.lineGap(); }
    bool hasGlyph(char32_t c) const override { return atlas_.find(face_, c) != nullptr; }
    float advance(char32_t c) const override { return font_.advance(c); }
    float kerning(char32_t l, char32_t r) const override { return font_.kerning(l, r); }
    int face() const { return face_; }

private:
    const FontMetrics& font_;
    const FontAtlas& atlas_;
    int face_;
};

} // namespace mh
