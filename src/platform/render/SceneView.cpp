#include "platform/render/SceneView.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace mh {

std::optional<SceneView> SceneView::gather(const Engine& engine, float aspect) {
    const Camera* camera = engine.findObjectOfType<Camera>();
    if (!camera) return std::nullopt;
    SceneView v;
    const Transform& t = camera->gameObject().transform();
    // The camera's pose without its scale: a scaled parent must not warp the picture.
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    v.view = glm::inverse(pose);
    v.eye = t.position();
    float nearClip = std::max(camera->nearClip, 1e-3f);
    v.farClip = std::max(camera->farClip, nearClip * 2.0f);
    float fov = std::clamp(camera->fieldOfView, 1.0f, 179.0f);
    v.projection = glm::perspectiveLH_NO(glm::radians(fov), aspect > 0.0f ? aspect : 1.0f, nearClip,
                                         v.farClip);
    v.background = camera->background;

    // Hidden subtrees are skipped by the walk itself.
    engine.forEachObject(
        [&](GameObject& go) {
            for (const MeshShape* shape : go.getComponents<MeshShape>()) {
                glm::mat4 model = go.transform().localToWorld() *
                                  glm::translate(glm::mat4(1.0f), shape->offset) *
                                  glm::scale(glm::mat4(1.0f), shape->size);
                v.meshes.push_back({shape->kind, model, shape->color, shape->surface});
            }
        },
        false);
    return v;
}

} // namespace mh
