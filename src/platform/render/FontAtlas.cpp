/*
 * Bakes the glyphs of several faces into one single-channel texture and records where each went.
 * Baking first makes all the distance bitmaps, then assigns positions on shelves, and only then
 * sizes the texture and copies the bitmaps in, since the height is unknown until packing ends.
 * Lookups afterwards need only the glyph table.
 */
#include "platform/render/FontAtlas.h"

#include "platform/render/Font.h"

#include <algorithm>

namespace mh {

const std::vector<char32_t>& FontAtlas::codepoints() {
    static const std::vector<char32_t> list = [] {
        std::vector<char32_t> v;
        for (char32_t c = 0x20; c <= 0x7E; ++c)
            v.push_back(c);
        for (char32_t c = 0xA0; c <= 0x17F; ++c)
            v.push_back(c);
        for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC,
                           0x2190, 0x2191, 0x2192, 0x2193, 0x2605, 0x2713, 0xFFFD})
            v.push_back(c);
        return v;
    }();
    return list;
}

FontAtlas FontAtlas::bake(const std::vector<const Font*>& faces) {
    struct Pending {
        int face;
        char32_t c;
        GlyphSdf sdf;
    };
    std::vector<Pending> pending;
    // A null face is skipped but keeps its number, so the faces after it are still found under
    // their own index.
    for (int f = 0; f < static_cast<int>(faces.size()); ++f)
        for (char32_t c : codepoints())
            if (faces[f] && (faces[f]->hasGlyph(c) || c == U' '))
                pending.push_back({f, c, faces[f]->distanceField(c, kPixelsPerEm, kPadding)});

    // Shelf packing, tallest first: simple and within a few percent of optimal for glyphs.
    std::vector<Pending*> order;
    // The pointers are taken only now that pending is complete; growing it later would move the
    // elements and leave them dangling.
    for (auto& p : pending)
        order.push_back(&p);
    // Equal heights keep their order, so the same faces give the same layout.
    std::stable_sort(order.begin(), order.end(),
                     [](auto* a, auto* b) { return a->sdf.height > b->sdf.height; });
    constexpr int kGap = 1;
    std::vector<glm::ivec2> placed(pending.size());
    // The first shelf starts to the right of the solid block and is at least as tall, so no glyph
    // lands on it.
    int x = kSolid + kGap, y = kGap, shelf = kSolid;
    for (auto* p : order) {
        if (p->sdf.width == 0) continue;
        // At x = 2000 a glyph 47 wide still fits, as 2000 + 47 + 1 is 2048; one 48 wide opens a
        // new shelf.
        if (x + p->sdf.width + kGap > kWidth) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        // The order is sorted, so the pointer's distance from the start of pending gives back the
        // glyph's original index.
        placed[p - pending.data()] = {x, y};
        x += p->sdf.width + kGap;
        shelf = std::max(shelf, p->sdf.height);
    }

    FontAtlas atlas;
    atlas.faceCount_ = static_cast<int>(faces.size());
    atlas.width_ = kWidth;
    atlas.height_ = std::max(1, y + shelf + kGap);
    atlas.pixels_.assign(static_cast<std::size_t>(atlas.width_) * atlas.height_, 0);
    for (int row = 0; row < kSolid; ++row)
        std::fill_n(atlas.pixels_.begin() + row * atlas.width_, kSolid, 255);
    const glm::vec2 texel(1.0f / static_cast<float>(atlas.width_),
                          1.0f / static_cast<float>(atlas.height_));
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Pending& p = pending[i];
        AtlasGlyph g;
        if (p.sdf.width > 0) {
            glm::ivec2 at = placed[i];
            for (int row = 0; row < p.sdf.height; ++row)
                std::copy_n(p.sdf.pixels.begin() + static_cast<std::ptrdiff_t>(row) * p.sdf.width,
                            p.sdf.width,
                            atlas.pixels_.begin() +
                                static_cast<std::ptrdiff_t>(at.y + row) * atlas.width_ + at.x);
            g.uvMin = glm::vec2(at) * texel;
            g.uvMax = glm::vec2(at + glm::ivec2(p.sdf.width, p.sdf.height)) * texel;
            // The bitmap's y runs down and the box's runs up, so the bottom edge becomes the
            // minimum. An offset of -30 with a height of 40 gives -10/48 to 30/48 em.
            g.boxMin = {static_cast<float>(p.sdf.offset.x) / kPixelsPerEm,
                        -static_cast<float>(p.sdf.offset.y + p.sdf.height) / kPixelsPerEm};
            g.boxMax = {static_cast<float>(p.sdf.offset.x + p.sdf.width) / kPixelsPerEm,
                        -static_cast<float>(p.sdf.offset.y) / kPixelsPerEm};
        }
        // Spaces are stored too, with an empty box, so that a lookup tells them from glyphs that
        // were not baked.
        atlas.glyphs_[key(p.face, p.c)] = g;
    }
    return atlas;
}

const AtlasGlyph* FontAtlas::find(int face, char32_t c) const {
    auto it = glyphs_.find(key(face, c));
    return it == glyphs_.end() ? nullptr : &it->second;
}

} // namespace mh
