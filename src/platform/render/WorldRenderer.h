#pragma once

#include "platform/render/ShadowMap.h"
#include "platform/render/SkyRenderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/render/WaterRenderer.h"

#include <glm/vec2.hpp>
#include <memory>
#include <optional>

namespace mh {

class InstancedMeshRenderer;
class SceneRenderer;
class Terrain;
struct SceneView;

/// The world around the scene's objects: sky, the sun's shadows, the ground and its water,
/// for a scene with a shown Terrain. A scene without one keeps its camera's background colour,
/// which its fog then fades into.
class WorldRenderer {
public:
    /// The world's renderer over the ground's detail pictures; nothing when a shader fails.
    static std::optional<WorldRenderer> create(const TerrainTextures& pictures);

    /// Before anything is drawn: fills the view's light and draws the shadow casters (solids
    /// and file meshes) into the sun's map. Leaves the window's framebuffer bound.
    void prepare(SceneView& view, const SceneRenderer& solids, InstancedMeshRenderer& meshes,
                 glm::ivec2 windowSize);
    /// First of all, nearest first: the ground hides most of what lies behind hills, and a
    /// software driver starts shading it while the rest is sent.
    void drawGround(const SceneView& view);
    /// After the opaque objects: the sky where nothing covers it, then the water over them.
    void drawAfter(const SceneView& view);

private:
    WorldRenderer(SkyRenderer sky, TerrainRenderer ground, WaterRenderer water);

    SkyRenderer sky_;
    TerrainRenderer ground_;
    WaterRenderer water_;
    ShadowMap shadows_;
    Terrain* terrain_ = nullptr; // the scene's shown one, for this frame
    int viewportHeight_ = 0;     // this frame's, in pixels
    std::shared_ptr<const TerrainMap> map_;
};

} // namespace mh
