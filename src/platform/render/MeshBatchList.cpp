#include "platform/render/MeshBatchList.h"

#include "platform/render/MeshLibrary.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace mh {
namespace {

// Distant copies sort after all others, so a frame switches to their program once.
constexpr std::uint32_t kDistantBit = 1u << 31;

std::uint32_t keyOf(int mesh, bool mirrored, bool distant) {
    return (distant ? kDistantBit : 0u) | static_cast<std::uint32_t>(mesh) << 1 |
           (mirrored ? 1u : 0u);
}

MeshLibrary::Detail detailAt(float distance, float radius, const MeshBatchList::Limits& limits) {
    using Detail = MeshLibrary::Detail;
    if (distance > radius * limits.tinyFactor) return Detail::Tiny;
    if (distance > radius * limits.farFactor) return Detail::Far;
    if (distance > radius * limits.middleFactor) return Detail::Middle;
    return Detail::Full;
}

} // namespace

void MeshBatchList::build(const std::vector<MeshInstance>& copies, const MeshLibrary& library,
                          const ViewFrustum& frustum, const Limits& limits) {
    kept_.clear();
    batches_.clear();
    instances_.clear();
    // Room for every mesh both ways round: a mesh first coming into view mid-drive grows no
    // buffer.
    batches_.reserve(2 * library.size());
    // As many copies as the view's list has room for (it keeps headroom of its own): a stand
    // of props coming into view mid-drive grows no buffer here.
    kept_.reserve(copies.capacity());
    instances_.reserve(copies.capacity());
    for (std::uint32_t i = 0; i < copies.size(); ++i) {
        const MeshInstance& c = copies[i];
        const MeshData* mesh = library.mesh(c.mesh);
        if (!mesh || c.tint.a <= 0.0f) continue;
        const glm::mat3 linear(c.model);
        const float det = glm::determinant(linear);
        if (det == 0.0f || !std::isfinite(det)) continue;
        const float scale =
            std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
        const glm::vec3 center = glm::vec3(c.model * glm::vec4(mesh->boundsCenter(), 1.0f));
        const float radius = mesh->boundsRadius() * scale;
        const float distance = glm::length(center - limits.eye) - radius;
        const float vanish = radius * limits.sizeFactor;
        if (distance > limits.maxDistance || distance > vanish) continue;
        if (!frustum.intersectsSphere(center, radius)) continue;
        const int drawn = library.version(c.mesh, detailAt(distance, radius, limits));
        const MeshData* drawnMesh = library.mesh(drawn);
        const bool distant =
            distance > radius * limits.distantFactor && drawnMesh && drawnMesh->textures.empty();
        const float shrink = std::min(1.0f, 4.0f * (vanish - distance) / vanish);
        kept_.push_back({keyOf(drawn, det < 0.0f, distant), i, shrink});
    }
    // Copies of one mesh keep scene order, so a frame draws as the last one did; the index
    // breaks ties instead of a stable sort, which would want a scratch buffer each frame.
    std::sort(kept_.begin(), kept_.end(), [](const Kept& a, const Kept& b) {
        return a.key != b.key ? a.key < b.key : a.copy < b.copy;
    });
    for (const Kept& k : kept_) {
        const Batch* last = batches_.empty() ? nullptr : &batches_.back();
        if (!last || keyOf(last->mesh, last->mirrored, last->distant) != k.key)
            batches_.push_back({static_cast<int>((k.key & ~kDistantBit) >> 1), (k.key & 1u) != 0,
                                (k.key & kDistantBit) != 0,
                                static_cast<std::uint32_t>(instances_.size()), 0});
        const MeshInstance& c = copies[k.copy];
        const glm::mat4 model =
            k.shrink < 1.0f ? glm::scale(c.model, glm::vec3(k.shrink)) : c.model;
        instances_.push_back({model, glm::vec4(c.tint.r, c.tint.g, c.tint.b, c.tint.a)});
        ++batches_.back().count;
    }
}

} // namespace mh
