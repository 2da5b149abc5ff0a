#include "platform/render/PropField.h"

#include "platform/render/MeshLibrary.h"

namespace mh {

const std::vector<int>& PropField::meshIds() const {
    MeshLibrary& library = MeshLibrary::shared();
    if (idsGeneration_ != library.generation() || ids_.size() != meshes.size()) {
        ids_.clear();
        for (const std::string& name : meshes)
            ids_.push_back(library.find(name));
        idsGeneration_ = library.generation();
    }
    return ids_;
}

} // namespace mh
