#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace mh {

/// Many still props drawn from a few mesh files, without an object each: scattered grass,
/// bushes and trees. Poses are in the world frame; the holder's own transform is not applied.
class PropField : public Component {
    MH_COMPONENT(PropField)

    /// 28 bytes where a matrix takes 64: a field holds tens of thousands.
    struct Prop {
        std::uint32_t mesh; // into `meshes`; one past the end draws nothing
        glm::vec3 position;
        float scale;
        float cosYaw, sinYaw; // turned about +y

        static Prop at(std::uint32_t mesh, const glm::vec3& position, float yawDegrees,
                       float scale);
        /// Scaled, then turned, then moved to `position`.
        glm::mat4 model() const;
    };

    std::vector<std::string> meshes; // names under data/meshes/
    std::vector<Prop> props;
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};

    /// The mesh library's ids of `meshes`, looked up once (MeshLibrary::kMissing for a mesh
    /// that cannot be read).
    const std::vector<int>& meshIds() const;

private:
    mutable std::vector<int> ids_;
    mutable int idsGeneration_ = -1;
};

} // namespace mh
