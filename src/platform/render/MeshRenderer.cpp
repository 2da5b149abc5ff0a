/*
 * Turns the mesh name into a library id and keeps it until the name or the library's generation
 * changes; failed lookups are kept too.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/MeshLibrary.h"

namespace mh {

int MeshRenderer::meshId() const {
    MeshLibrary& library = MeshLibrary::shared();
    if (resolvedGeneration_ != library.generation() || resolvedName_ != mesh) {
        resolvedName_ = mesh;
        resolvedId_ = library.find(mesh);
        resolvedGeneration_ = library.generation();
    }
    return resolvedId_;
}

} // namespace mh
