#pragma once

#include "platform/render/GlResources.h"
#include "platform/render/MeshBatchList.h"
#include "platform/render/MeshPrograms.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mh {

class MeshLibrary;
struct SceneView;
struct MeshData;

/// What the last draw() sent to the GPU.
struct MeshDrawStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;
    int instances = 0; // copies in view
};

/// Draws the file meshes of a view: copies out of view or too small to see are left out, and
/// the rest go mesh by mesh, all copies of one mesh part in one instanced call. Mesh buffers are
/// made on first sight and kept.
class InstancedMeshRenderer {
public:
    static std::optional<InstancedMeshRenderer> create();

    /// Draws into the bound framebuffer, depth-tested against what is there.
    void draw(const SceneView& view);
    /// Only the copies' depth, seen from the sun, with the depth program this renderer keeps;
    /// into the bound shadow map.
    void drawCasters(const SceneView& view, const glm::mat4& lightViewProjection);
    const MeshDrawStats& stats() const { return stats_; }
    /// The programs it draws with, which the lone solids share.
    const MeshPrograms& programs() const { return programs_; }

private:
    struct GpuPart {
        std::uint32_t firstIndex, indexCount;
        glm::vec4 baseColor;
        int texture; // into GpuMesh::textures, or none
    };
    struct GpuMesh {
        bool uploaded = false;
        gl::VertexArray vao;
        gl::Buffer vertices;
        gl::Buffer indices;
        std::vector<gl::Texture> textures;
        std::vector<GpuPart> parts;
    };
    explicit InstancedMeshRenderer(MeshPrograms programs);

    /// Copies for one pass. Each pass has a buffer of its own, so filling the camera's does not
    /// wait for the GPU to finish drawing the sun's.
    struct InstanceBuffer {
        gl::Buffer buffer = gl::makeBuffer();
        std::size_t capacity = 0;
    };
    /// The batches' copies into `target`; false when there are none.
    bool uploadInstances(InstanceBuffer& target);
    /// Points the per-copy attributes of the mesh's vertex array at the batch.
    void bindBatch(const GpuMesh& gpu, const MeshBatchList::Batch& batch, GLuint instances);
    /// Forgets the buffers of forgotten ids and makes those of meshes new to the library.
    void syncWithLibrary(const MeshLibrary& library);
    GpuMesh& gpuMesh(int id, const MeshData& mesh);
    void upload(GpuMesh& gpu, const MeshData& mesh);

    MeshPrograms programs_;
    InstanceBuffer cameraInstances_, sunInstances_;
    std::vector<GpuMesh> meshes_;
    int libraryGeneration_ = -1;
    MeshBatchList batches_;
    MeshDrawStats stats_;
};

} // namespace mh
