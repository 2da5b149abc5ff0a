/*
 * Maps mesh names to ids, reading files on first request. An id is an index into both `meshes_`
 * and `versions_`, so the two grow together in add() and find(). find() also calls itself for the
 * cheaper versions it sees on disk and links them with setVersion(), for version() to consult.
 * setDirectory() empties everything and bumps the generation, because ids then start from 0 again.
 */
#include "platform/render/MeshLibrary.h"

#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/GltfLoader.h"

namespace mh {
namespace {

// The file name endings of a mesh's cheaper versions, by detail.
constexpr std::array<std::string_view, MeshLibrary::kDetails> kSuffixes = {"", "_mid", "_far",
                                                                           "_tiny"};
// Filled explicitly because a zeroed entry would mean id 0, a real mesh.
constexpr std::array<int, MeshLibrary::kDetails> kNoVersions = {
    MeshLibrary::kMissing, MeshLibrary::kMissing, MeshLibrary::kMissing, MeshLibrary::kMissing};

} // namespace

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
    versions_.clear();
    ids_.clear();
    ++generation_;
}

// Reusing a name points it at the new mesh; the old one stays reachable by its old id.
int MeshLibrary::add(std::string name, MeshData mesh) {
    const int id = static_cast<int>(meshes_.size());
    meshes_.push_back(std::make_unique<MeshData>(std::move(mesh)));
    versions_.push_back(kNoVersions);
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
            versions_.push_back(kNoVersions);
        } else {
            Log::error("The mesh " + file.string() + " cannot be used: " + why + ".");
        }
    }
    // Failures are recorded too, so a bad name costs one attempt and one log line until
    // setDirectory() is called.
    ids_.emplace(key, id);
    if (id == kMissing) return id;
    // Most meshes have no cheaper versions; only one that is there is read (and may fail
    // loudly). A version's own name ends in its suffix and is never looked at for more.
    for (std::string_view suffix : kSuffixes)
        if (!suffix.empty() && key.ends_with(suffix)) return id;
    for (int d = 1; d < kDetails; ++d) {
        const std::string versionName = key + std::string(kSuffixes[d]);
        std::error_code error;
        // The error_code overload answers false on a file system error instead of throwing.
        if (!std::filesystem::exists(directory_ / (versionName + ".glb"), error)) continue;
        const int version = find(versionName);
        if (version != kMissing) setVersion(id, static_cast<Detail>(d), version);
    }
    return id;
}

// Walks from the asked detail towards Full: with only a _mid version, Tiny passes two gaps and
// gets _mid, while a mesh with only _tiny is drawn in full at Middle. Unknown ids come back
// unchanged.
int MeshLibrary::version(int id, Detail detail) const {
    if (id < 0 || static_cast<std::size_t>(id) >= versions_.size()) return id;
    const auto& own = versions_[static_cast<std::size_t>(id)];
    for (int d = static_cast<int>(detail); d > 0; --d)
        if (own[static_cast<std::size_t>(d)] != kMissing) return own[static_cast<std::size_t>(d)];
    return id;
}

void MeshLibrary::setVersion(int id, Detail detail, int version) {
    if (!mesh(id) || !mesh(version) || detail == Detail::Full) return;
    versions_[static_cast<std::size_t>(id)][static_cast<std::size_t>(detail)] = version;
}

// Each mesh has its own allocation, so the pointer outlives growth of `meshes_`, but not
// setDirectory().
const MeshData* MeshLibrary::mesh(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= meshes_.size()) return nullptr;
    return meshes_[static_cast<std::size_t>(id)].get();
}

} // namespace mh
