#include "platform/render/Font.h"

#include <fstream>
#include <iterator>
#include <stb_truetype.h>

namespace mh {

struct Font::Face {
    std::vector<unsigned char> data; // stb reads the face in place: it must outlive `info`
    stbtt_fontinfo info{};
};

std::unique_ptr<Font> Font::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    auto face = std::make_unique<Face>();
    face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (face->data.size() < 12) return nullptr;
    int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) return nullptr;
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {
    emScale_ = stbtt_ScaleForMappingEmToPixels(&face_->info, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * emScale_;
    descent_ = static_cast<float>(descent) * emScale_;
    lineGap_ = static_cast<float>(gap) * emScale_;
}

Font::~Font() = default;

bool Font::hasGlyph(char32_t c) const {
    return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(c)) != 0;
}

float Font::advance(char32_t c) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(c), &advance, &bearing);
    return static_cast<float>(advance) * emScale_;
}

float Font::kerning(char32_t left, char32_t right) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           emScale_;
}

GlyphSdf Font::distanceField(char32_t c, float pixelsPerEm, int padding) const {
    GlyphSdf out;
    float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, pixelsPerEm);
    // 128 on the edge, falling to 0 `padding` pixels outside.
    float perPixel = 128.0f / static_cast<float>(padding);
    unsigned char* bitmap =
        stbtt_GetCodepointSDF(&face_->info, scale, static_cast<int>(c), padding, 128, perPixel,
                              &out.width, &out.height, &out.offset.x, &out.offset.y);
    if (!bitmap) return GlyphSdf{};
    out.pixels.assign(bitmap, bitmap + static_cast<std::size_t>(out.width) * out.height);
    stbtt_FreeSDF(bitmap, nullptr);
    return out;
}

} // namespace mh
