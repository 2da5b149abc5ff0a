#include "platform/render/FontAtlas.h"

#include "platform/render/Font.h"

#include <gtest/gtest.h>

namespace mh {
namespace {

TEST(FontAtlas, BakesEveryGlyphOnceInsideTheTextureWithItsOutline) {
    auto font = Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!font) GTEST_SKIP() << "no DejaVu Sans on this machine";
    FontAtlas atlas = FontAtlas::bake({font.get()});
    EXPECT_EQ(atlas.width(), FontAtlas::kWidth);
    EXPECT_LE(atlas.height(), 2048);
    ASSERT_EQ(atlas.pixels().size(), static_cast<std::size_t>(atlas.width()) * atlas.height());
    for (char32_t c : {U'A', U'g', U'0', U'é', U'€', U'…', char32_t(0xFFFD)}) {
        const AtlasGlyph* g = atlas.find(0, c);
        ASSERT_NE(g, nullptr) << static_cast<unsigned>(c);
        EXPECT_GE(g->uvMin.x, 0.0f);
        EXPECT_GE(g->uvMin.y, 0.0f);
        EXPECT_LE(g->uvMax.x, 1.0f);
        EXPECT_LE(g->uvMax.y, 1.0f);
        EXPECT_LT(g->boxMin.x, g->boxMax.x);
        EXPECT_LT(g->boxMin.y, g->boxMax.y);
    }
    // 'g' hangs below the baseline; 'A' stands on it and is about a cap height tall.
    EXPECT_LT(atlas.find(0, U'g')->boxMin.y, -0.1f);
    const AtlasGlyph* a = atlas.find(0, U'A');
    EXPECT_NEAR(a->boxMax.y - static_cast<float>(FontAtlas::kPadding) / FontAtlas::kPixelsPerEm,
                0.73f, 0.05f);
    // A space is known (it advances) but has nothing to draw.
    const AtlasGlyph* space = atlas.find(0, U' ');
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->boxMin, space->boxMax);
    EXPECT_EQ(atlas.find(0, U'中'), nullptr);
    EXPECT_EQ(atlas.find(1, U'A'), nullptr);

    // The middle of the 'I' stroke is inside (above the outline's 128); its corner is outside.
    const AtlasGlyph* i = atlas.find(0, U'I');
    glm::vec2 centre = (i->uvMin + i->uvMax) * 0.5f * glm::vec2(atlas.width(), atlas.height());
    auto at = [&](glm::vec2 p) {
        return atlas.pixels()[static_cast<std::size_t>(p.y) * atlas.width() +
                              static_cast<std::size_t>(p.x)];
    };
    EXPECT_GT(at(centre), 128);
    EXPECT_LT(at(i->uvMin * glm::vec2(atlas.width(), atlas.height())), 128);

    // Plain UI quads read the solid corner: full, and no glyph laid over it.
    for (int row = 0; row < FontAtlas::kSolid; ++row)
        for (int column = 0; column < FontAtlas::kSolid; ++column)
            EXPECT_EQ(at(glm::vec2(column, row)), 255);
    const glm::vec2 corner =
        glm::vec2(FontAtlas::kSolid) / glm::vec2(atlas.width(), atlas.height());
    for (char32_t c : FontAtlas::codepoints()) {
        const AtlasGlyph* g = atlas.find(0, c);
        if (g && g->boxMax.x > g->boxMin.x) {
            EXPECT_FALSE(g->uvMin.x < corner.x && g->uvMin.y < corner.y) << unsigned(c);
        }
    }

    // Once the GPU holds them the pixels are given back, not merely emptied; the glyphs stay.
    atlas.releasePixels();
    EXPECT_EQ(atlas.pixels().capacity(), 0u);
    EXPECT_NE(atlas.find(0, U'A'), nullptr);
}

} // namespace
} // namespace mh
