#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

#include <string>

namespace mh {

/// What the renderer draws for a shown object from a mesh file: data/meshes/<mesh>.glb in the
/// object's frame, its colours multiplied by `tint`. All shown copies of one mesh are drawn
/// together.
class MeshRenderer : public Component {
    MH_COMPONENT(MeshRenderer)

    std::string mesh;
    Color tint{1.0f, 1.0f, 1.0f, 1.0f}; // alpha 0 hides it

    /// The mesh library's id for `mesh`, looked up once per name; MeshLibrary::kMissing when
    /// the mesh cannot be read.
    int meshId() const;

private:
    mutable std::string resolvedName_;
    mutable int resolvedId_ = -1;
    mutable int resolvedGeneration_ = -1;
};

} // namespace mh
