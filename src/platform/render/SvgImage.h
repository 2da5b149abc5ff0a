#pragma once

#include "platform/render/RgbaImage.h"

#include <filesystem>
#include <optional>

namespace mh {

/// Vector pictures drawn into pixels, so sprites can be kept as SVG sources.
class SvgImage {
public:
    /// The picture at its own size times `scale` (straight alpha, rows from the top), or nothing
    /// with the reason logged when the file is missing or not an SVG.
    static std::optional<RgbaImage> rasterize(const std::filesystem::path& file,
                                              float scale = 1.0f);
};

} // namespace mh
