/*
 * Draws the sky, ground and water around the scene's objects and settles the light they share.
 * prepare() must run first in a frame: it picks the terrain, map and viewport height that the draw
 * calls reuse, and writes the lighting into the view. Without a map both draw calls do nothing.
 */
#include "platform/render/WorldRenderer.h"

#include "platform/core/Time.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/InstancedMeshRenderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SceneView.h"
#include "platform/render/TerrainTextures.h"
#include "platform/terrain/Terrain.h"

#include <algorithm>

namespace mh {

std::optional<WorldRenderer> WorldRenderer::create(const TerrainTextures& pictures) {
    auto sky = SkyRenderer::create();
    auto ground = TerrainRenderer::create(pictures);
    auto water = WaterRenderer::create(pictures);
    if (!sky || !ground || !water) return std::nullopt; // the errors are logged
    return WorldRenderer(std::move(*sky), std::move(*ground), std::move(*water));
}

WorldRenderer::WorldRenderer(SkyRenderer sky, TerrainRenderer ground, WaterRenderer water)
    : sky_(std::move(sky)), ground_(std::move(ground)), water_(std::move(water)) {}

void WorldRenderer::prepare(SceneView& view, const SceneRenderer& solids,
                            InstancedMeshRenderer& meshes, glm::ivec2 windowSize) {
    terrain_ = Terrain::shown.get();
    viewportHeight_ = windowSize.y;
    // Sharing ownership keeps the map alive through the frame's draws. terrain_ is a plain
    // pointer, so the terrain must last until drawGround().
    map_ = terrain_ ? terrain_->map : nullptr;
    if (!map_) {
        view.lighting = WorldLighting{};
        view.lighting.horizonColor = glm::vec3(view.background);
        // At the far clip the fog is then about 0.81, so objects have mostly faded into the
        // background where they are cut off.
        view.lighting.fogDistance = view.farClip * 0.77f;
        return;
    }
    // A draw distance of 500 gives a fog distance of at most 300, about 0.94 fog at the limit; one
    // of 2000 leaves a map's 700 as it is.
    const GraphicsSettings& settings = GraphicsSettings::current();
    view.lighting = WorldLighting::fromMap(map_->settings());
    // The haze closes in before the drawing stops.
    view.lighting.fogDistance =
        std::clamp(settings.drawDistance * 0.6f, 10.0f, view.lighting.fogDistance);
    if (const int size = settings.shadowMapSize(); size > 0) {
        view.lighting.shadowMatrix =
            shadows_.begin(view.view, view.projection, view.lighting.toSun, size);
        solids.drawCasters(view, meshes.programs(), view.lighting.shadowMatrix);
        meshes.drawCasters(view, view.lighting.shadowMatrix);
        shadows_.end(windowSize.x, windowSize.y);
        // Set only once the casters are drawn, so the view never offers the map for reading while
        // it is being filled.
        view.lighting.shadowTexture = shadows_.texture();
    }
}

void WorldRenderer::drawGround(const SceneView& view) {
    if (!map_) return;
    const glm::mat4 viewProjection = view.projection * view.view;
    // For a perspective projection, [1][1] is the cotangent of half the vertical field of view:
    // 1080 pixels at 90 degrees give 540, so a metre seen from 10 m covers 54.
    const float pixelsAtOneMetre = 0.5f * float(viewportHeight_) * view.projection[1][1];
    ground_.draw(map_, terrain_->wear(), viewProjection, view.eye,
                 std::min(GraphicsSettings::current().drawDistance, view.farClip), pixelsAtOneMetre,
                 view.lighting);
}

void WorldRenderer::drawAfter(const SceneView& view) {
    if (!map_) return;
    const glm::mat4 viewProjection = view.projection * view.view;
    sky_.draw(viewProjection, view.eye, view.lighting);
    water_.draw(map_, viewProjection, view.eye, float(Time::unscaledTime()), view.lighting);
}

} // namespace mh
