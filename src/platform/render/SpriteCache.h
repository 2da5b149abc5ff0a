#pragma once

#include "platform/render/GlResources.h"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace mh {

/// Sprite textures by name, read from data/sprites/<name>.png or drawn from <name>.svg the first
/// time a name is drawn.
/// A name without a readable file is remembered as missing, so it costs one look-up per run.
class SpriteCache {
public:
    explicit SpriteCache(std::filesystem::path dataDirectory)
        : dataDirectory_(std::move(dataDirectory)) {}

    /// The texture, or 0 when the sprite has no file (draw the plain colour then).
    GLuint texture(const std::string& name);

private:
    std::filesystem::path dataDirectory_;
    std::unordered_map<std::string, gl::Texture> textures_;
};

} // namespace mh
