#pragma once

#include "platform/render/GlResources.h"
#include "platform/vehicle/MinimapRoute.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace mh {

class Engine;
class GameObject;
class Minimap;
class TerrainMap;
class UiBatcher;
struct CanvasFit;

/// The driving screen's round map in the upper left, north up: the ground around the truck
/// from the map's picture, the level's route from the truck through the goals still ahead, the
/// next goal ringed, the truck as an arrow, other shown goals and the opponent, as far as the
/// shown Minimap's range. Drawn under the canvases, so panels cover it. A scene without a
/// terrain or a shown truck has none.
class MinimapRenderer {
public:
    /// Canvas units: the map's centre and radius on the 1920 x 1080 canvas (y up).
    static constexpr glm::vec2 kCentre{170.0f, 720.0f};
    static constexpr float kRadius = 140.0f;

    MinimapRenderer();
    void draw(const Engine& engine, const CanvasFit& fit, UiBatcher& ui);

private:
    /// What the map marks, gathered again only when the engine's shown tree has changed.
    void gather(const Engine& engine);
    void upload(const std::shared_ptr<const TerrainMap>& map);
    void disc(UiBatcher& ui, glm::vec2 centre, float radius, const glm::vec4& colour);
    /// A straight stroke from a to b, `halfWidth` either side, with a round end at b.
    void stroke(UiBatcher& ui, glm::vec2 a, glm::vec2 b, float halfWidth, const glm::vec4& colour);
    /// The route's line through line_ (map pixels about the centre), cut at the rim.
    void routeLine(UiBatcher& ui, glm::vec2 centre, float rim, float scale);

    std::shared_ptr<const TerrainMap> map_;
    gl::Texture picture_;
    std::vector<glm::vec2> points_, uvs_; // reused each frame
    std::vector<glm::vec2> line_;         // reused each frame: truck, then the goals ahead
    MinimapRoute route_;
    // The engine's tree version when the lists below were gathered.
    std::uint64_t version_ = 0;
    std::vector<const Minimap*> minimaps_;
    std::vector<const GameObject*> checkpoints_;
    const GameObject* finish_ = nullptr;
    const GameObject* destination_ = nullptr;
    const GameObject* opponent_ = nullptr;
};

} // namespace mh
