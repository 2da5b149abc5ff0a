#pragma once

#include "platform/render/GlResources.h"
#include "platform/render/RgbaImage.h"

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>

namespace mh {

/// Sprite textures by name, read from data/sprites/<name>.png the first time a name is drawn.
/// A name without a readable file is remembered as missing, so it costs one look-up per run.
class SpriteCache {
public:
    explicit SpriteCache(std::filesystem::path dataDirectory)
        : dataDirectory_(std::move(dataDirectory)) {}

    /// The texture, or 0 when the sprite has no file (draw the plain colour then).
    GLuint texture(const std::string& name);

    /// Starts reading every sprite of the folder on a thread of its own, so the first screen
    /// that shows many of them need not draw them all in one frame.
    void readAhead();
    /// Waits for what readAhead() read and makes textures of the sprites not yet drawn.
    void takeReadAhead();

private:
    using Images = std::unordered_map<std::string, std::optional<RgbaImage>>;

    GLuint upload(const std::string& name, const std::filesystem::path& file,
                  std::optional<RgbaImage> image);

    std::filesystem::path dataDirectory_;
    std::unordered_map<std::string, gl::Texture> textures_;
    std::future<Images> ahead_;
};

} // namespace mh
