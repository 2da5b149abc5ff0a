#pragma once

#include "platform/render/MeshData.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace mh {

/// Reads binary glTF 2.0 (.glb): the triangles of every mesh the default scene places, in the
/// file's frame, with their materials (base colour, vertex colour, a base-colour texture). Only
/// self-contained files are read: a reference to any other file is refused.
class GltfLoader {
public:
    /// The mesh, or nothing with `error` set to one sentence naming what is wrong.
    static std::optional<MeshData> load(const std::filesystem::path& file, std::string& error);
    static std::optional<MeshData> loadFromMemory(const unsigned char* bytes, std::size_t size,
                                                  std::string& error);
};

} // namespace mh
