#pragma once

#include "platform/render/ViewFrustum.h"
#include "platform/ui/Color.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

namespace mh {

class MeshLibrary;

/// One shown copy of a library mesh.
struct MeshInstance {
    int mesh;
    glm::mat4 model; // mesh frame to world
    Color tint;
};

/// The copies worth drawing this frame, grouped so that all copies of a mesh (with the same
/// handedness) sit side by side and go to the GPU in one instanced draw.
class MeshBatchList {
public:
    /// Per-copy data as the instance buffer holds it.
    struct InstanceData {
        glm::mat4 model;
        glm::vec4 tint;
    };
    struct Batch {
        int mesh;
        bool mirrored;       // a negative scale: faces wind the other way
        bool distant;        // every copy drawn so small that light per vertex does
        std::uint32_t first; // into instances()
        std::uint32_t count;
    };
    struct Limits {
        glm::vec3 eye{0.0f};
        /// Nothing further than this is drawn.
        float maxDistance = 1000.0f;
        /// Copies further than their radius times this are left out: at 220 their radius is
        /// under three pixels at 720 lines and a 60 degree view. Over the last quarter of the
        /// way there they shrink into their own origin (the ground, for scenery), so none pops.
        float sizeFactor = 220.0f;
        /// Copies further than their radius times these draw their mesh's cheaper versions
        /// (MeshLibrary::Detail), where the faces left out are hardly seen: the middle one
        /// under about thirty pixels of radius, the far one under twelve, the tiny one under
        /// six.
        float middleFactor = 22.0f;
        float farFactor = 50.0f;
        float tinyFactor = 100.0f;
        /// Copies of untextured meshes further than their radius times this are lit per vertex
        /// and batched apart, after the rest: the same twelve pixels.
        float distantFactor = 50.0f;
    };

    /// Keeps the copies whose bounding sphere is in the frustum and near enough; drops unknown
    /// meshes, see-through-to-nothing tints and flattened transforms. Reuses its buffers.
    void build(const std::vector<MeshInstance>& copies, const MeshLibrary& library,
               const ViewFrustum& frustum, const Limits& limits);

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<InstanceData>& instances() const { return instances_; }

private:
    struct Kept {
        std::uint32_t key; // distant, then the drawn mesh id, then mirrored: see keyOf
        std::uint32_t copy;
        float shrink; // its scale, 1 until it nears its vanishing distance
    };
    std::vector<Kept> kept_;
    std::vector<Batch> batches_;
    std::vector<InstanceData> instances_;
};

} // namespace mh
