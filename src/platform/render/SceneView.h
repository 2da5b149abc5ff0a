#pragma once

#include "platform/render/MeshBatchList.h"
#include "platform/render/MeshShape.h"
#include "platform/render/WorldLighting.h"
#include "platform/ui/Color.h"

#include <glm/mat4x4.hpp>
#include <vector>

namespace mh {

class Engine;

/// What the 3D pass draws this frame, gathered from the scene without touching GL.
struct SceneView {
    struct Mesh {
        MeshShape::Kind kind;
        /// Unit solid to world: the object's transform, then the shape's offset and size.
        glm::mat4 model;
        Color color;
    };

    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
    float farClip = 1000.0f;
    std::vector<Mesh> meshes;
    /// Every shown MeshRenderer whose mesh could be read, and the PropField props a pass could
    /// draw: within the draw distance and near enough for their size.
    std::vector<MeshInstance> instances;
    /// The sun, sky and fog; the world renderer fills it in before the 3D pass draws.
    WorldLighting lighting;

    /// From the first shown camera, every shown mesh shape and file mesh; nullptr when no camera
    /// is shown. The camera looks along its +z with y up and x to the right of the picture. The
    /// view is filled in place, its lists keeping their room, and stays good until the next call.
    static SceneView* gather(const Engine& engine, float aspect);
};

} // namespace mh
