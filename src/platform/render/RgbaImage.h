#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace mh {

/// Pixels, four bytes each, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;

    /// Texels along the longest side a picture read from disk may have.
    static constexpr int kMaxSide = 4096;
    /// A PNG (or any picture stb reads) as RGBA, or nothing when it cannot be read or is
    /// larger than kMaxSide on a side.
    static std::optional<RgbaImage> read(const std::filesystem::path& file);
    /// Writes a PNG; false when the file cannot be written.
    bool writePng(const std::filesystem::path& file) const;
    /// Turns the rows upside down (GL reads the bottom row first).
    void flipRows();
};

} // namespace mh
