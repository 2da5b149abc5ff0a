/*
 * Maps sprite names to GL textures, loading a file either when its name is first asked for or
 * ahead of time. The read-ahead decodes images on another thread and touches no GL; the textures
 * are made later, on the thread that collects the result. Both ways end in the same upload, which
 * premultiplies the colours and records the name even when the image was unreadable.
 */
#include "platform/render/SpriteCache.h"

#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"

namespace mh {

GLuint SpriteCache::texture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    auto file = AssetPaths::spriteFile(dataDirectory_, name);
    if (!file) {
        // Inserts an empty handle, so the next request is answered by the find above without
        // looking for the file again.
        textures_[name];
        return 0;
    }
    return upload(name, *file, RgbaImage::read(*file));
}

void SpriteCache::readAhead() {
    // A valid future means an earlier read has not been collected yet, so a second call starts
    // nothing.
    if (dataDirectory_.empty() || ahead_.valid()) return;
    // The directory is copied into the task, which therefore shares no member with the cache.
    ahead_ = std::async(std::launch::async, [directory = dataDirectory_] {
        Images images;
        std::error_code ec;
        // With ec, a folder that cannot be opened gives an empty walk instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(directory / "sprites", ec)) {
            if (entry.path().extension() != ".png") continue;
            // Only names a draw could ask for, found where a draw would look.
            const std::string name = entry.path().stem().string();
            if (auto file = AssetPaths::spriteFile(directory, name))
                images[name] = RgbaImage::read(*file);
        }
        return images;
    });
}

void SpriteCache::takeReadAhead() {
    if (!ahead_.valid()) return;
    // get() blocks until the thread is done and leaves the future invalid, so a second call
    // returns at once.
    for (auto& [name, image] : ahead_.get())
        if (!textures_.count(name))
            if (auto file = AssetPaths::spriteFile(dataDirectory_, name))
                upload(name, *file, std::move(image));
}

GLuint SpriteCache::upload(const std::string& name, const std::filesystem::path& file,
                           std::optional<RgbaImage> image) {
    // The entry is made before the image is checked, so a broken file is also remembered and
    // warned about once.
    gl::Texture& slot = textures_[name];
    if (!image) {
        Log::warning("The sprite " + file.string() +
                     " is not a readable PNG; drawing its plain colour.");
        return 0;
    }
    // The UI blends premultiplied colours.
    for (std::size_t i = 0; i + 3 < image->pixels.size(); i += 4)
        for (std::size_t k = 0; k < 3; ++k)
            image->pixels[i + k] = static_cast<unsigned char>(
                (image->pixels[i + k] * image->pixels[i + 3] + 127) / 255);
    slot = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D, slot.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image->pixels.data());
    // Built after premultiplying, so the colour of transparent texels does not bleed into the
    // smaller levels.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return slot.get();
}

} // namespace mh
