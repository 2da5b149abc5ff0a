#include "platform/render/SceneView.h"

#include "platform/core/Engine.h"
#include "platform/core/ShownComponents.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleCloud.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PropField.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace mh {
namespace {

/// The camera's pose to draw: between the last two fixed steps while only they move it.
std::pair<glm::vec3, glm::quat> drawnCameraPose(const Camera& camera, float fraction) {
    const Transform& t = camera.gameObject().transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    const long step = Time::fixedStepCount();
    Camera::StepPose& last = camera.stepLast;
    if (step != last.step) {
        camera.stepBefore = last;
        last = {position, rotation, step};
    } else if (position != last.position || rotation != last.rotation) {
        camera.movesEveryFrame = true;
    }
    const Camera::StepPose& before = camera.stepBefore;
    if (camera.movesEveryFrame || before.step < 0 || before.step != last.step - 1 ||
        position != last.position || rotation != last.rotation)
        return {position, rotation};
    return {glm::mix(before.position, last.position, fraction),
            glm::slerp(before.rotation, last.rotation, fraction)};
}

/// The correction of the moving body that `go` rides on, if any.
const glm::mat4* bodyCorrection(const GameObject& go,
                                const std::vector<PhysicsWorld::DrawnPose>& bodies) {
    if (bodies.empty()) return nullptr;
    for (const GameObject* g = &go; g; g = g->parent())
        for (const auto& b : bodies)
            if (b.object == g) return &b.correction;
    return nullptr;
}

/// What decides whether a field's props of one mesh are within reach, worked out once a frame
/// for the field instead of once a prop.
struct PropReach {
    const MeshData* mesh = nullptr;
    int id = MeshLibrary::kMissing;
    glm::vec3 center{0.0f}; // of the mesh's bounds, in its own frame
    float radius = 0.0f;
};

/// Whether any pass may draw `p`: each leaves out what lies past the draw distance or past the
/// copy's radius times its size factor, the camera's the largest. The batch list's own sums, a
/// hair more lenient, so a prop left out here is one it would drop anyway. A prop's pose is a
/// uniform scale, a turn about +y and a move (PropField::Prop::model), so its bounds follow
/// without building its matrix, and most props are far: squared lengths spare the roots.
bool withinReach(const PropReach& mesh, const PropField::Prop& p, const glm::vec3& eye,
                 float maxDistance) {
    constexpr float kSizeFactor = MeshBatchList::Limits{}.sizeFactor;
    const glm::vec3 c = mesh.center * p.scale;
    const glm::vec3 center = p.position + glm::vec3(p.cosYaw * c.x + p.sinYaw * c.z, c.y,
                                                    p.cosYaw * c.z - p.sinYaw * c.x);
    const float radius = mesh.radius * std::abs(p.scale);
    const glm::vec3 apart = center - eye;
    const float reach = (radius + std::min(maxDistance, radius * kSizeFactor)) * 1.001f;
    return glm::dot(apart, apart) <= reach * reach;
}

} // namespace

SceneView* SceneView::gather(const Engine& engine, float aspect) {
    static thread_local ShownComponents<Camera> cameras;
    const Camera* camera = cameras.first(engine);
    if (!camera) return nullptr;
    // Last frame's view, written over: its lists keep the room they grew to.
    static thread_local SceneView v;
    v.meshes.clear();
    v.instances.clear();
    v.lighting = {};
    // Moving bodies and a camera that follows them in physics ticks are drawn between their
    // last two steps, so motion stays smooth at any frame rate; game logic sees step poses.
    const float fraction = Time::fixedStepFraction();
    static thread_local std::vector<PhysicsWorld::DrawnPose> bodies;
    bodies.clear();
    if (const PhysicsWorld* world = PhysicsWorld::current()) world->drawnPoses(fraction, bodies);
    const auto [cameraAt, cameraTurn] = drawnCameraPose(*camera, fraction);
    // The camera's pose without its scale: a scaled parent must not warp the picture.
    const glm::vec3 eye = cameraAt + cameraTurn * camera->viewOffset;
    glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(cameraTurn * camera->viewTurn);
    v.view = glm::inverse(pose);
    v.eye = eye;
    float nearClip = std::max(camera->nearClip, 1e-3f);
    v.farClip = std::max(camera->farClip, nearClip * 2.0f);
    float fov = std::clamp(camera->fieldOfView, 1.0f, 179.0f);
    v.projection = glm::perspectiveLH_NO(glm::radians(fov), aspect > 0.0f ? aspect : 1.0f, nearClip,
                                         v.farClip);
    v.background = camera->background;

    // Hidden subtrees are skipped by the walk itself.
    engine.forEachObject(
        [&](GameObject& go) {
            const glm::mat4* riding = bodyCorrection(go, bodies);
            auto world = [&] {
                return riding ? *riding * go.transform().localToWorld()
                              : go.transform().localToWorld();
            };
            for (const auto& component : go.components()) {
                const std::string_view kind = component->className();
                if (kind == MeshShape::kClassName) {
                    const auto* shape = static_cast<const MeshShape*>(component.get());
                    glm::mat4 model = world() * glm::translate(glm::mat4(1.0f), shape->offset) *
                                      glm::scale(glm::mat4(1.0f), shape->size);
                    v.meshes.push_back({shape->kind, model, shape->color});
                } else if (kind == MeshRenderer::kClassName) {
                    const auto* renderer = static_cast<const MeshRenderer*>(component.get());
                    const int id = renderer->meshId();
                    if (id != MeshLibrary::kMissing)
                        v.instances.push_back({id, world(), renderer->tint});
                } else if (kind == ParticleCloud::kClassName) {
                    const auto* cloud = static_cast<const ParticleCloud*>(component.get());
                    const int id = MeshLibrary::shared().find(cloud->mesh);
                    if (id == MeshLibrary::kMissing) continue;
                    for (const ParticleCloud::Particle& p : cloud->particles()) {
                        if (!p.alive()) continue;
                        // Bits shrink away over the last third of their life.
                        const float left = std::min(1.0f, 3.0f * (1.0f - p.age / p.life));
                        const glm::mat4 model = glm::scale(
                            glm::translate(glm::mat4(1.0f), p.position), glm::vec3(p.size * left));
                        v.instances.push_back({id, model, p.color});
                    }
                } else if (kind == PropField::kClassName) {
                    // A field holds tens of thousands of props; only those some pass can draw
                    // join the list, which would otherwise take megabytes of matrices.
                    const auto* field = static_cast<const PropField*>(component.get());
                    const std::vector<int>& ids = field->meshIds();
                    const MeshLibrary& library = MeshLibrary::shared();
                    const float reach =
                        std::min(v.farClip, GraphicsSettings::current().drawDistance);
                    static thread_local std::vector<PropReach> meshes;
                    meshes.clear();
                    for (const int id : ids) {
                        PropReach& m = meshes.emplace_back();
                        m.mesh = library.mesh(id);
                        m.id = id;
                        if (m.mesh) {
                            m.center = m.mesh->boundsCenter();
                            m.radius = m.mesh->boundsRadius();
                        }
                    }
                    for (const PropField::Prop& p : field->props) {
                        if (p.mesh >= meshes.size()) continue;
                        const PropReach& mesh = meshes[p.mesh];
                        if (mesh.mesh && withinReach(mesh, p, v.eye, reach))
                            v.instances.push_back({mesh.id, p.model(), field->tint});
                    }
                }
            }
        },
        false);
    // Slack for what may join next frame (a burst, a truck's mud), so a frame rarely grows a list.
    constexpr std::size_t kHeadroom = 256;
    if (v.instances.capacity() < v.instances.size() + kHeadroom)
        v.instances.reserve(v.instances.size() + 2 * kHeadroom);
    if (v.meshes.capacity() < v.meshes.size() + kHeadroom / 4)
        v.meshes.reserve(v.meshes.size() + kHeadroom / 2);
    return &v;
}

} // namespace mh
