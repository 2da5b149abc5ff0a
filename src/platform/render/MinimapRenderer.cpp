/*
 * Draws the round map as textured and plain fans through the UI batcher. draw() first brings two
 * caches up to date: upload() when the terrain has another map, gather() when the engine's tree
 * version has moved. It then layers frame, ground, marks and truck, later fans over earlier ones.
 * `points_` and `uvs_` are scratch shared with disc(), so a fan must be handed over before the
 * next is built.
 */
#include "platform/render/MinimapRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/UiBatcher.h"
#include "platform/terrain/MapPicture.h"
#include "platform/terrain/Terrain.h"
#include "platform/vehicle/Minimap.h"
#include "platform/vehicle/MinimapIcon.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <string>

namespace mh {
namespace {

constexpr int kRing = 40; // outline points of the round map
constexpr glm::vec4 kNextGoal{1.0f, 0.55f, 0.1f, 1.0f};
constexpr glm::vec4 kLaterTarget{0.95f, 0.6f, 0.3f, 0.55f};
constexpr glm::vec4 kCheckpoint{1.0f, 0.84f, 0.2f, 1.0f};
constexpr glm::vec4 kFinish{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kDestination{0.3f, 0.9f, 0.35f, 1.0f};
constexpr glm::vec4 kOpponent{0.75f, 0.35f, 0.95f, 1.0f};
constexpr glm::vec4 kPlayer{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kFrame{0.08f, 0.07f, 0.06f, 0.85f};

// Room for a long chain's marks, so a list gathered again mid-drive does not grow.
constexpr std::size_t kRoom = 64;

} // namespace

MinimapRenderer::MinimapRenderer() {
    targets_.reserve(kRoom);
    icons_.reserve(kRoom);
    minimaps_.reserve(4);
    checkpoints_.reserve(kRoom);
}

// The lists hold raw pointers into the object tree, so draw() compares versions before it reads
// them. For the single marks the first object found with the tag wins.
void MinimapRenderer::gather(const Engine& engine) {
    version_ = engine.structureVersion();
    icons_.clear();
    minimaps_.clear();
    checkpoints_.clear();
    finish_ = destination_ = opponent_ = nullptr;
    engine.forEachObject(
        [this](GameObject& go) {
            if (const auto* icon = go.getComponent<MinimapIcon>()) icons_.push_back(icon);
            if (const auto* minimap = go.getComponent<Minimap>()) minimaps_.push_back(minimap);
            const std::string& tag = go.tag();
            if (tag == "Checkpoint")
                checkpoints_.push_back(&go);
            else if (tag == "Finish" && !finish_)
                finish_ = &go;
            else if (tag == "Destination" && !destination_)
                destination_ = &go;
            else if (tag == "AI" && !opponent_)
                opponent_ = &go;
        },
        false);
}

// Holding the shared pointer keeps the map alive, so the comparison in draw() cannot mistake a new
// map at a reused address for the old one.
void MinimapRenderer::upload(const std::shared_ptr<const TerrainMap>& map) {
    map_ = map;
    const MapPicture picture = MapPicture::draw(*map);
    picture_ = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D, picture_.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sixteen bits a texel: the picture is opaque, and a few pixels across on screen its
    // shading bands no finer than the disc shows.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB565, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.rgba.data());
    // No mipmaps are made, so the default minifying filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Near the terrain's edge the coordinates leave 0 to 1; clamping repeats the border instead of
    // showing the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// The centre plus 13 rim points, the last on top of the first to close the fan.
void MinimapRenderer::disc(UiBatcher& ui, glm::vec2 centre, float radius, const glm::vec4& c) {
    points_.assign(1, centre);
    uvs_.assign(1, glm::vec2(0.0f));
    for (int i = 0; i <= 12; ++i) {
        const float a = float(i) / 12.0f * 6.2831853f;
        points_.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
        uvs_.emplace_back(0.0f);
    }
    ui.fan(points_, uvs_, c, 0);
}

void MinimapRenderer::draw(const Engine& engine, const CanvasFit& fit, UiBatcher& ui) {
    const Terrain* terrain = Terrain::shown.get();
    const GameObject* truck = engine.findWithTag("Vehicle");
    if (!terrain || !terrain->map || !truck) return;
    if (terrain->map != map_) upload(terrain->map);
    const MapSettings& s = map_->settings();
    const glm::vec3 at = truck->transform().position();
    const glm::vec2 centre = fit.toWindow(kCentre);
    if (version_ != engine.structureVersion()) gather(engine);
    // An icon's target and a map's range may change without the tree changing: read them now.
    targets_.clear();
    for (const MinimapIcon* icon : icons_)
        if (icon->target) targets_.push_back(icon->target->transform().position());
    // When several have a positive range, the last one counts; zero or less is passed over.
    float range = Minimap::kDefaultRange; // the scene's Minimap's, when it has one
    for (const Minimap* minimap : minimaps_)
        if (minimap->range > 0) range = minimap->range;
    const float radius = kRadius * fit.scale, perMetre = radius / range;
    ui.clip(std::nullopt);

    disc(ui, centre, radius + 5.0f * fit.scale, kFrame);
    points_.assign(1, centre);
    // World x and z become picture coordinates: with origin -500 and size 1000, a truck at 0
    // samples 0.5. The rim points below add `range` metres in their direction.
    uvs_.assign(1, (glm::vec2(at.x, at.z) - s.origin) / s.size);
    for (int i = 0; i <= kRing; ++i) {
        const float a = float(i) / float(kRing) * 6.2831853f;
        const glm::vec2 d(std::cos(a), std::sin(a));
        points_.push_back(centre + glm::vec2(d.x, -d.y) * radius); // window y runs down
        uvs_.push_back((glm::vec2(at.x, at.z) + d * range - s.origin) / s.size);
    }
    ui.fan(points_, uvs_, glm::vec4(1.0f), picture_.get());

    // A mark at a world point; one beyond the range waits on the rim, pointing the way.
    auto mark = [&](const glm::vec3& p, float size, const glm::vec4& colour) {
        glm::vec2 d = glm::vec2(p.x - at.x, -(p.z - at.z)) * perMetre;
        // Pulled in by the mark's own size so the whole disc stays within the map: size 11 at
        // scale 1 stops 129 from the centre. Only longer offsets are normalised, so a mark right
        // at the truck never divides by zero.
        const float rim = radius - size * fit.scale;
        if (glm::length(d) > rim) d = glm::normalize(d) * rim;
        disc(ui, centre + d, size * fit.scale, kFrame);
        disc(ui, centre + d, (size - 2.0f) * fit.scale, colour);
    };
    // Runs backwards so the next goal, at index 0, is drawn last and covers the later targets.
    // Testing before the decrement lets the unsigned index end at 0.
    for (std::size_t i = targets_.size(); i-- > 0;)
        mark(targets_[i], i == 0 ? 11.0f : 7.0f, i == 0 ? kNextGoal : kLaterTarget);
    for (const GameObject* checkpoint : checkpoints_)
        mark(checkpoint->transform().position(), 9.0f, kCheckpoint);
    if (finish_) mark(finish_->transform().position(), 11.0f, kFinish);
    if (destination_) mark(destination_->transform().position(), 11.0f, kDestination);
    if (opponent_) mark(opponent_->transform().position(), 9.0f, kOpponent);

    // The truck: an arrow along its heading.
    const glm::vec3 f3 = truck->transform().forward();
    glm::vec2 f(f3.x, -f3.z);
    // A truck pointing straight up or down has no heading on the map; the arrow then points north.
    f = glm::length(f) > 1e-4f ? glm::normalize(f) : glm::vec2(0, -1);
    const glm::vec2 side(-f.y, f.x);
    const float k = 13.0f * fit.scale;
    // The dark arrow is grown by 3 and the white one laid over it, leaving a dark outer edge. At
    // scale 1, heading north, the white tip is 13 above the centre, the wings 7.8 below and 9.75
    // to each side, the notch 3.25 below.
    for (const auto& [grow, colour] : {std::pair{3.0f * fit.scale, kFrame}, {0.0f, kPlayer}}) {
        points_ = {
            centre + f * (k + grow), centre - f * (k * 0.6f + grow) + side * (k * 0.75f + grow),
            centre - f * (k * 0.25f), centre - f * (k * 0.6f + grow) - side * (k * 0.75f + grow)};
        // Fanned from the tip: tip, left wing, notch, right wing.
        uvs_.assign(points_.size(), glm::vec2(0.0f));
        ui.fan(points_, uvs_, colour, 0);
    }
}

} // namespace mh
