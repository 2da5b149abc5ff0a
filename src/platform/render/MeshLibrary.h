#pragma once

#include "platform/core/StringKeyHash.h"
#include "platform/render/MeshData.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mh {

/// The meshes of data/meshes/, each read once on first use and kept for the run; ids are small
/// numbers the renderer indexes its buffers by. Headless runs use it too, for bounds only.
class MeshLibrary {
public:
    static constexpr int kMissing = -1;

    static MeshLibrary& shared();

    /// The id of data/meshes/<name>.glb, read now if it is new; kMissing when the name is unsafe
    /// or the file cannot be read, with one error line the first time that name is asked for.
    int find(std::string_view name);
    /// Adds a mesh made in code under a name of its own; a later find() of the name returns it.
    int add(std::string name, MeshData mesh);
    /// The mesh of an id from find() or add(); nullptr for any other number.
    const MeshData* mesh(int id) const;
    /// How much of a mesh a copy needs, by how large it is drawn: nearest first.
    enum class Detail { Full, Middle, Far, Tiny };
    static constexpr int kDetails = 4;

    /// The mesh drawn for `id` at `detail`: data/meshes/<name>_mid.glb, _far.glb or _tiny.glb,
    /// read with the mesh when they are there. A missing one falls back to the nearest version
    /// there is, so a mesh without any draws itself at every distance.
    int version(int id, Detail detail) const;
    /// Makes `version` the mesh drawn for `id` at `detail` (both ids known here); for meshes
    /// made in code.
    void setVersion(int id, Detail detail, int version);
    std::size_t size() const { return meshes_.size(); }
    /// Changes whenever ids are forgotten, so holders of an old id look it up again.
    int generation() const { return generation_; }

    /// Where the files are read from (default: the data folder's meshes/); forgets every mesh.
    void setDirectory(std::filesystem::path directory);
    const std::filesystem::path& directory() const { return directory_; }

private:
    MeshLibrary();
    std::filesystem::path directory_;
    int generation_ = 0;
    std::vector<std::unique_ptr<MeshData>> meshes_;
    // Per id and detail past Full: that version's id, or kMissing for none of its own.
    std::vector<std::array<int, kDetails>> versions_;
    // kMissing for names that failed; looked up by string_view so a find() builds no key
    std::unordered_map<std::string, int, StringKeyHash, std::equal_to<>> ids_;
};

} // namespace mh
