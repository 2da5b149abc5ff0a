/*
 * Builds a prop's matrix from its stored sine and cosine, so drawing needs no trigonometry, and
 * caches the library ids of the field's mesh names until the library's generation or the number of
 * names changes.
 */
#include "platform/render/PropField.h"

#include "platform/render/MeshLibrary.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace mh {

PropField::Prop PropField::Prop::at(std::uint32_t mesh, const glm::vec3& position, float yawDegrees,
                                    float scale) {
    const float yaw = glm::radians(yawDegrees);
    return {mesh, position, scale, std::cos(yaw), std::sin(yaw)};
}

glm::mat4 PropField::Prop::model() const {
    const float c = cosYaw * scale, s = sinYaw * scale;
    // Columns, not rows: at yaw 90 and scale 2, c is 0 and s is 2, so +x lands on -z.
    return {glm::vec4(c, 0, -s, 0), glm::vec4(0, scale, 0, 0), glm::vec4(s, 0, c, 0),
            glm::vec4(position, 1)};
}

const std::vector<int>& PropField::meshIds() const {
    MeshLibrary& library = MeshLibrary::shared();
    if (idsGeneration_ != library.generation() || ids_.size() != meshes.size()) {
        ids_.clear();
        // Kept in the order of `meshes`, so Prop::mesh indexes both lists.
        for (const std::string& name : meshes)
            ids_.push_back(library.find(name));
        idsGeneration_ = library.generation();
    }
    return ids_;
}

} // namespace mh
