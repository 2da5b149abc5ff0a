/*
 * Reads a TrueType face through stb_truetype from a read-only mapping of its file. Loading checks
 * and maps the file, and the constructor then derives one scale that turns font units into ems for
 * the layout metrics. Distance bitmaps are made on request at a pixel size of the caller's choice.
 * All of it reads through the mapping, which lives as long as the font.
 */
#include "platform/render/Font.h"

#include <fcntl.h>
#include <stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mh {

/// The file mapped read-only, which stb reads in place: only the pages it touches take memory,
/// and those can be handed back (see releaseReadPages).
struct Font::Face {
    unsigned char* data = nullptr;
    std::size_t size = 0;
    stbtt_fontinfo info{};

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // info points into the mapping, so both must go together; the type is not copyable because a
    // copy would unmap the same pages twice.
    ~Face() {
        if (data) munmap(data, size);
    }
};

std::unique_ptr<Font> Font::load(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    auto face = std::make_unique<Face>();
    // Folders, pipes and very short files are turned away before mapping.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 12) {
        void* mapped = mmap(nullptr, std::size_t(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED) {
            face->data = static_cast<unsigned char*>(mapped);
            face->size = std::size_t(status.st_size);
        }
    }
    // The mapping stays valid after its descriptor is closed.
    close(fd);
    if (!face->data) return nullptr;
    int offset = stbtt_GetFontOffsetForIndex(face->data, 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data, offset)) return nullptr;
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

// Nothing is lost by dropping the pages, because the mapping is never written to; the addresses
// stay valid.
void Font::releaseReadPages() const {
    // The kernel reads a page in again when it is next touched, from its cache of the file.
    madvise(face_->data, face_->size, MADV_DONTNEED);
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {
    // With 2048 units to the em this is 1/2048, so an advance of 1024 units becomes 0.5 em.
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

// A character the face lacks gets the advance of glyph 0, the missing-glyph box.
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
    // With a padding of 6 the value falls by about 21.3 a pixel, so 3 pixels outside the outline
    // reads 64. The padding must not be zero, as it is the divisor above.
    unsigned char* bitmap =
        stbtt_GetCodepointSDF(&face_->info, scale, static_cast<int>(c), padding, 128, perPixel,
                              &out.width, &out.height, &out.offset.x, &out.offset.y);
    if (!bitmap) return GlyphSdf{};
    out.pixels.assign(bitmap, bitmap + static_cast<std::size_t>(out.width) * out.height);
    // stb allocated the bitmap, so it is freed here once its bytes have been copied.
    stbtt_FreeSDF(bitmap, nullptr);
    return out;
}

} // namespace mh
