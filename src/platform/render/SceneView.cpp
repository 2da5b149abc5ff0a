#include "platform/render/SceneView.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PropField.h"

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
            for (const auto& component : go.components()) {
                const std::string_view kind = component->className();
                if (kind == MeshShape::kClassName) {
                    const auto* shape = static_cast<const MeshShape*>(component.get());
                    glm::mat4 model = go.transform().localToWorld() *
                                      glm::translate(glm::mat4(1.0f), shape->offset) *
                                      glm::scale(glm::mat4(1.0f), shape->size);
                    v.meshes.push_back({shape->kind, model, shape->color, shape->surface});
                } else if (kind == MeshRenderer::kClassName) {
                    const auto* renderer = static_cast<const MeshRenderer*>(component.get());
                    const int id = renderer->meshId();
                    if (id != MeshLibrary::kMissing)
                        v.instances.push_back({id, go.transform().localToWorld(), renderer->tint});
                } else if (kind == PropField::kClassName) {
                    const auto* field = static_cast<const PropField*>(component.get());
                    const std::vector<int>& ids = field->meshIds();
                    for (const PropField::Prop& p : field->props)
                        if (p.mesh < ids.size() && ids[p.mesh] != MeshLibrary::kMissing)
                            v.instances.push_back({ids[p.mesh], p.model, field->tint});
                }
            }
        },
        false);
    return v;
}

} // namespace mh
