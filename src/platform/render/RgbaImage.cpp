/*
 * Reads and writes pictures through stb and flips their rows in place, keeping `pixels` tightly
 * packed at four bytes a pixel.
 */
#include "platform/render/RgbaImage.h"

#include <algorithm>
#include <memory>
#include <stb_image.h>
#include <stb_image_write.h>

namespace mh {

std::optional<RgbaImage> RgbaImage::read(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // Checked from the header first, so a broken or hostile file cannot ask for gigabytes.
    if (!stbi_info(file.c_str(), &w, &h, &channels) || w <= 0 || h <= 0 || w > kMaxSide ||
        h > kMaxSide)
        return std::nullopt;
    // The 4 makes stb expand any picture to RGBA, while `channels` still reports the file's own
    // count; the deleter frees the buffer on each way out.
    std::unique_ptr<unsigned char, void (*)(void*)> data(
        stbi_load(file.c_str(), &w, &h, &channels, 4), stbi_image_free);
    if (!data || w <= 0 || h <= 0) return std::nullopt;
    RgbaImage image;
    image.width = w;
    image.height = h;
    image.pixels.assign(data.get(), data.get() + static_cast<std::size_t>(w) * h * 4);
    return image;
}

bool RgbaImage::writePng(const std::filesystem::path& file) const {
    // stb trusts the sizes it is given, so a buffer that does not match them is refused before it
    // can be read past its end.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4)
        return false;
    return stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

void RgbaImage::flipRows() {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Swaps pairs from the outside in: of 5 rows, 0 trades with 4 and 1 with 3, and row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * stride),
                         pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * stride),
                         pixels.begin() + static_cast<std::ptrdiff_t>(bottom * stride));
}

} // namespace mh
