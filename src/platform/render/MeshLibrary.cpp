#include "platform/render/MeshLibrary.h"

#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/GltfLoader.h"

namespace mh {

MeshLibrary& MeshLibrary::shared() {
    static MeshLibrary library;
    return library;
}

MeshLibrary::MeshLibrary() {
    std::filesystem::path data = AssetPaths::dataDirectory();
    if (!data.empty()) directory_ = data / "meshes";
}

void MeshLibrary::setDirectory(std::filesystem::path directory) {
    directory_ = std::move(directory);
    meshes_.clear();
    far_.clear();
    ids_.clear();
    ++generation_;
}

int MeshLibrary::add(std::string name, MeshData mesh) {
    const int id = static_cast<int>(meshes_.size());
    meshes_.push_back(std::make_unique<MeshData>(std::move(mesh)));
    far_.push_back(id);
    ids_[std::move(name)] = id;
    return id;
}

int MeshLibrary::find(std::string_view name) {
    if (auto it = ids_.find(name); it != ids_.end()) return it->second;
    const std::string key(name);
    int id = kMissing;
    if (!AssetPaths::isSafeName(name)) {
        Log::error("The mesh name \"" + key + "\" is not a file name; nothing is drawn for it.");
    } else {
        const std::filesystem::path file = directory_ / (key + ".glb");
        std::string why;
        if (auto mesh = GltfLoader::load(file, why)) {
            id = static_cast<int>(meshes_.size());
            meshes_.push_back(std::make_unique<MeshData>(std::move(*mesh)));
            far_.push_back(id);
        } else {
            Log::error("The mesh " + file.string() + " cannot be used: " + why + ".");
        }
    }
    ids_.emplace(key, id);
    // Most meshes have no far version; only one that is there is read (and may fail loudly).
    std::error_code error;
    if (id != kMissing && std::filesystem::exists(directory_ / (key + "_far.glb"), error)) {
        const int far = find(key + "_far");
        if (far != kMissing) setFarVersion(id, far);
    }
    return id;
}

int MeshLibrary::farVersion(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= far_.size()) return id;
    return far_[static_cast<std::size_t>(id)];
}

void MeshLibrary::setFarVersion(int id, int far) {
    if (!mesh(id) || !mesh(far)) return;
    far_[static_cast<std::size_t>(id)] = far;
}

const MeshData* MeshLibrary::mesh(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= meshes_.size()) return nullptr;
    return meshes_[static_cast<std::size_t>(id)].get();
}

} // namespace mh
