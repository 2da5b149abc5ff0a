/*
 * Draws a scene's mesh copies with instanced OpenGL calls, once as depth from the sun and once lit
 * from the camera. Each pass brings the GPU meshes level with the shared library, has the batch
 * list cull and group the copies, uploads them to that pass's own buffer, then points a mesh's
 * vertex array at each batch and draws its parts. Both passes share the batch list and the vertex
 * arrays, so one pass must finish its draw calls before the other builds.
 */
#include "platform/render/InstancedMeshRenderer.h"

#include "platform/render/GraphicsSettings.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/SceneView.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

namespace mh {

std::optional<InstancedMeshRenderer> InstancedMeshRenderer::create() {
    auto programs = MeshPrograms::create();
    // Without its programs no renderer is made, so callers have to handle the empty result.
    if (!programs) return std::nullopt;
    return InstancedMeshRenderer(std::move(*programs));
}

InstancedMeshRenderer::InstancedMeshRenderer(MeshPrograms programs)
    : programs_(std::move(programs)) {}

// Expects a fresh entry: textures and parts are appended, so a second upload into the same one
// would double them. It leaves no vertex array and no 2D texture bound, so a caller binds its own
// afterwards.
void InstancedMeshRenderer::upload(GpuMesh& gpu, const MeshData& mesh) {
    gpu.uploaded = true;
    gpu.vao = gl::makeVertexArray();
    gpu.vertices = gl::makeBuffer();
    gpu.indices = gl::makeBuffer();
    glBindVertexArray(gpu.vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
    using V = MeshData::Vertex;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(V)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // glVertexAttribPointer records whichever buffer is bound to GL_ARRAY_BUFFER at the call, so
    // the vertex buffer has to be bound before this runs.
    auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(V),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(V, position));
    attribute(1, 3, offsetof(V, normal));
    attribute(MeshPrograms::kColor, 4, offsetof(V, color));
    attribute(MeshPrograms::kUv, 2, offsetof(V, uv));
    // The index buffer binding is stored in the vertex array, so it is made while that array is
    // bound; the draw calls then need no index bind of their own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // The per-copy attributes read the shared instance buffer; draw() points them at a batch.
    for (GLuint i = MeshPrograms::kModel; i <= MeshPrograms::kTint; ++i) {
        glEnableVertexAttribArray(i);
        // A divisor of 1 advances these attributes once per copy instead of once per vertex. The
        // model matrix takes four consecutive locations from kModel, one for each column.
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);

    for (const RgbaImage& image : mesh.textures) {
        gl::Texture texture = gl::makeTexture();
        glBindTexture(GL_TEXTURE_2D, texture.get());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.pixels.data());
        // The minifying filter below reads mipmaps; without them the texture would be incomplete
        // and not sample properly.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gpu.textures.push_back(std::move(texture));
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    // A part whose material index is out of range gets the default material, and a texture index
    // out of range becomes -1, which draw() treats as untextured.
    for (const MeshData::Part& part : mesh.parts) {
        const MeshData::Material& m =
            part.material >= 0 && static_cast<std::size_t>(part.material) < mesh.materials.size()
                ? mesh.materials[static_cast<std::size_t>(part.material)]
                : MeshData::Material{};
        const bool hasTexture =
            m.texture >= 0 && static_cast<std::size_t>(m.texture) < gpu.textures.size();
        gpu.parts.push_back(
            {part.firstIndex, part.indexCount, m.baseColor, hasTexture ? m.texture : -1});
    }
}

void InstancedMeshRenderer::syncWithLibrary(const MeshLibrary& library) {
    if (library.generation() != libraryGeneration_) {
        meshes_.clear(); // the library forgot its ids
        libraryGeneration_ = library.generation();
    }
    // Buffers for every mesh as soon as the library knows it (a scene's, as it loads), not
    // when a copy first comes into view mid-drive.
    const std::size_t known = meshes_.size();
    if (known >= library.size()) return;
    meshes_.resize(library.size());
    // Only the new ids are visited: with 3 entries held and 5 in the library, ids 3 and 4 are
    // uploaded. An id without a mesh keeps an empty entry.
    for (std::size_t id = known; id < meshes_.size(); ++id) {
        const MeshData* mesh = library.mesh(static_cast<int>(id));
        if (mesh && !meshes_[id].uploaded) upload(meshes_[id], *mesh);
    }
}

// The reference holds only until meshes_ next grows or is cleared, so use it before asking for
// another id. The id must not be negative.
InstancedMeshRenderer::GpuMesh& InstancedMeshRenderer::gpuMesh(int id, const MeshData& mesh) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= meshes_.size()) meshes_.resize(index + 1);
    GpuMesh& gpu = meshes_[index];
    if (!gpu.uploaded) upload(gpu, mesh);
    return gpu;
}

bool InstancedMeshRenderer::uploadInstances(InstanceBuffer& target) {
    const auto& instances = batches_.instances();
    if (instances.empty()) return false;
    using I = MeshBatchList::InstanceData;
    glBindBuffer(GL_ARRAY_BUFFER, target.buffer.get());
    // Capacity grows by half beyond the need and never shrinks: 100 copies against room for 80
    // make it 150, which then serves until more than 150 arrive.
    if (instances.size() > target.capacity)
        target.capacity = instances.size() + instances.size() / 2;
    // Fresh storage each frame: last frame's may still be read by the GPU.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(target.capacity * sizeof(I)), nullptr,
                 GL_STREAM_DRAW);
    // Only the front of the storage is filled. The rest stays undefined, which is harmless because
    // batches index only the copies written here.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(I)),
                    instances.data());
    return true;
}

void InstancedMeshRenderer::bindBatch(const GpuMesh& gpu, const MeshBatchList::Batch& batch,
                                      GLuint instances) {
    using I = MeshBatchList::InstanceData;
    glBindVertexArray(gpu.vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // The batch's start goes into the attribute offsets, so each draw counts its copies from zero.
    // With 80 bytes a copy, a batch starting at copy 10 has its base at 800, its third matrix
    // column at 832 and its tint at 864.
    const std::size_t base = batch.first * sizeof(I);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(
            MeshPrograms::kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(I),
            reinterpret_cast<const void*>(base + offsetof(I, model) + column * sizeof(glm::vec4)));
    glVertexAttribPointer(MeshPrograms::kTint, 4, GL_FLOAT, GL_FALSE, sizeof(I),
                          reinterpret_cast<const void*>(base + offsetof(I, tint)));
}

void InstancedMeshRenderer::drawCasters(const SceneView& view,
                                        const glm::mat4& lightViewProjection) {
    if (view.instances.empty()) return;
    const MeshLibrary& library = MeshLibrary::shared();
    syncWithLibrary(library);
    // What the sun sees near the camera; the camera's own pass sorts its copies again. Small
    // props cast only close by, where their shadows are more than a few texels, and an outline
    // needs less detail than a lit face: cheaper versions cast from much nearer than they are
    // seen.
    MeshBatchList::Limits limits;
    // Distances run from the camera even though the frustum is the sun's, so a caster's detail and
    // cut-off depend on how near the viewer is.
    limits.eye = view.eye;
    limits.maxDistance = std::min(view.farClip, GraphicsSettings::current().drawDistance);
    // A copy of radius 0.5 casts until the near side of its sphere is 30 away, where the camera
    // pass, at the default 220, draws it up to 110.
    limits.sizeFactor = 60.0f;
    limits.middleFactor = 7.0f;
    limits.farFactor = 15.0f;
    limits.tinyFactor = 25.0f;
    limits.distantFactor = std::numeric_limits<float>::infinity(); // one depth program for all
    batches_.build(view.instances, library, ViewFrustum::fromViewProjection(lightViewProjection),
                   limits);
    if (!uploadInstances(sunInstances_)) return;
    programs_.useCasters(lightViewProjection);
    for (const MeshBatchList::Batch& batch : batches_.batches()) {
        const MeshData* mesh = library.mesh(batch.mesh);
        if (!mesh) continue;
        GpuMesh& gpu = gpuMesh(batch.mesh, *mesh);
        bindBatch(gpu, batch, sunInstances_.buffer.get());
        for (const GpuPart& part : gpu.parts)
            glDrawElementsInstanced(
                GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(part.firstIndex * sizeof(std::uint32_t)),
                static_cast<GLsizei>(batch.count));
    }
    glBindVertexArray(0);
}

void InstancedMeshRenderer::draw(const SceneView& view) {
    // Cleared before the early returns, so a view with nothing to draw reports zeros and not the
    // previous frame's numbers.
    stats_ = {};
    if (view.instances.empty()) return;
    const MeshLibrary& library = MeshLibrary::shared();
    syncWithLibrary(library);
    const glm::mat4 viewProjection = view.projection * view.view;
    MeshBatchList::Limits limits;
    limits.eye = view.eye;
    limits.maxDistance = std::min(view.farClip, GraphicsSettings::current().drawDistance);
    batches_.build(view.instances, library, ViewFrustum::fromViewProjection(viewProjection),
                   limits);
    if (!uploadInstances(cameraInstances_)) return;

    // Tracks the program in use. Distant batches sort last, so the loop below switches at most
    // once.
    const MeshPrograms::Lit* lit = &programs_.near();
    programs_.use(*lit, view, viewProjection);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    for (const MeshBatchList::Batch& batch : batches_.batches()) {
        const MeshData* mesh = library.mesh(batch.mesh);
        if (!mesh) continue;
        GpuMesh& gpu = gpuMesh(batch.mesh, *mesh);
        if (const MeshPrograms::Lit* wanted =
                batch.distant ? &programs_.distant() : &programs_.near();
            wanted != lit) {
            lit = wanted;
            // Uniform values belong to a program, so the view's are set again after a switch, and
            // the part uniforms below go through the new program's locations.
            programs_.use(*lit, view, viewProjection);
        }
        // Outward faces turn clockwise on screen under the left-handed view.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        // Has to follow gpuMesh(), since an upload there would unbind the vertex array.
        bindBatch(gpu, batch, cameraInstances_.buffer.get());
        for (const GpuPart& part : gpu.parts) {
            glUniform4fv(lit->baseColor, 1, glm::value_ptr(part.baseColor));
            glUniform1i(lit->useTexture, part.texture >= 0 ? 1 : 0);
            if (part.texture >= 0)
                glBindTexture(GL_TEXTURE_2D,
                              gpu.textures[static_cast<std::size_t>(part.texture)].get());
            glDrawElementsInstanced(
                GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(part.firstIndex * sizeof(std::uint32_t)),
                static_cast<GLsizei>(batch.count));
            ++stats_.drawCalls;
            // Widened before multiplying, so the product is 64-bit: 36 indices and 50 copies add
            // 12 * 50 = 600 triangles.
            stats_.triangles += static_cast<std::int64_t>(part.indexCount / 3) * batch.count;
        }
        // Added once a batch, outside the part loop, so a copy with three parts counts as one.
        stats_.instances += static_cast<int>(batch.count);
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
    // Culling and depth testing end up off whatever the caller had set, so later passes must
    // enable what they need.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

} // namespace mh
