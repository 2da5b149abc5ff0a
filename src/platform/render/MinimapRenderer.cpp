#include "platform/render/MinimapRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/UiBatcher.h"
#include "platform/terrain/MapPicture.h"
#include "platform/terrain/Terrain.h"
#include "platform/vehicle/Minimap.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <utility>

namespace mh {
namespace {

constexpr int kRing = 40; // outline points of the round map
// The next goal stands out from everything else on the map: its own colour, larger, ringed.
constexpr glm::vec4 kNextGoal{1.0f, 0.32f, 0.1f, 1.0f};
constexpr glm::vec4 kNextRing{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRoute{1.0f, 0.9f, 0.55f, 1.0f}; // the line and the goals after the next
constexpr glm::vec4 kCheckpoint{1.0f, 0.84f, 0.2f, 1.0f};
constexpr glm::vec4 kFinish{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kDestination{0.3f, 0.9f, 0.35f, 1.0f};
constexpr glm::vec4 kOpponent{0.75f, 0.35f, 0.95f, 1.0f};
constexpr glm::vec4 kPlayer{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kFrame{0.08f, 0.07f, 0.06f, 0.85f};

// Room for a long chain's marks, so a list gathered again mid-drive does not grow.
constexpr std::size_t kRoom = 64;

/// The part of the segment a-b that lies within `r` of the origin, if any.
std::optional<std::pair<glm::vec2, glm::vec2>> withinCircle(glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 d = b - a;
    const float qa = glm::dot(d, d), qb = 2.0f * glm::dot(a, d), qc = glm::dot(a, a) - r * r;
    if (!(qa > 1e-6f)) return qc <= 0.0f ? std::optional(std::pair(a, b)) : std::nullopt;
    const float roots = qb * qb - 4.0f * qa * qc;
    if (!(roots > 0.0f)) return std::nullopt;
    const float s = std::sqrt(roots);
    const float t0 = std::max((-qb - s) / (2.0f * qa), 0.0f);
    const float t1 = std::min((-qb + s) / (2.0f * qa), 1.0f);
    if (!(t0 < t1)) return std::nullopt;
    return std::pair(a + d * t0, a + d * t1);
}

} // namespace

MinimapRenderer::MinimapRenderer() : route_(kRoom) {
    line_.reserve(kRoom + 1);
    minimaps_.reserve(4);
    checkpoints_.reserve(kRoom);
}

void MinimapRenderer::gather(const Engine& engine) {
    version_ = engine.structureVersion();
    minimaps_.clear();
    checkpoints_.clear();
    finish_ = destination_ = opponent_ = nullptr;
    engine.forEachObject(
        [this](GameObject& go) {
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

void MinimapRenderer::stroke(UiBatcher& ui, glm::vec2 a, glm::vec2 b, float halfWidth,
                             const glm::vec4& colour) {
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    if (length > 1e-3f) {
        const glm::vec2 side = glm::vec2(-d.y, d.x) / length * halfWidth;
        points_ = {a + side, b + side, b - side, a - side};
        uvs_.assign(points_.size(), glm::vec2(0.0f));
        ui.fan(points_, uvs_, colour, 0);
    }
    disc(ui, b, halfWidth, colour); // a round bend into the next leg
}

void MinimapRenderer::routeLine(UiBatcher& ui, glm::vec2 centre, float rim, float scale) {
    // Its dark edge first, under the whole line, so a bend never cuts a leg's edge across.
    for (const auto& [halfWidth, colour] :
         {std::pair{3.5f * scale, kFrame}, {1.75f * scale, kRoute}})
        for (std::size_t i = 1; i < line_.size(); ++i)
            if (auto leg = withinCircle(line_[i - 1], line_[i], rim))
                stroke(ui, centre + leg->first, centre + leg->second, halfWidth, colour);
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
    // A map's range and goals may change without the tree changing: read them now.
    float range = Minimap::kDefaultRange; // the scene's Minimap's, when it has one
    const Minimap* marking = nullptr;     // the one whose goals make the route
    for (const Minimap* minimap : minimaps_) {
        if (minimap->range > 0) range = minimap->range;
        if (!marking && !minimap->marked.empty()) marking = minimap;
    }
    route_.update(marking, *truck, checkpoints_.size());
    const float radius = kRadius * fit.scale, perMetre = radius / range;
    ui.clip(std::nullopt);

    disc(ui, centre, radius + 5.0f * fit.scale, kFrame);
    points_.assign(1, centre);
    uvs_.assign(1, (glm::vec2(at.x, at.z) - s.origin) / s.size);
    for (int i = 0; i <= kRing; ++i) {
        const float a = float(i) / float(kRing) * 6.2831853f;
        const glm::vec2 d(std::cos(a), std::sin(a));
        points_.push_back(centre + glm::vec2(d.x, -d.y) * radius); // window y runs down
        uvs_.push_back((glm::vec2(at.x, at.z) + d * range - s.origin) / s.size);
    }
    ui.fan(points_, uvs_, glm::vec4(1.0f), picture_.get());

    // Window pixels from the map's centre to a world point; north is up.
    auto onMap = [&](const glm::vec3& p) {
        return glm::vec2(p.x - at.x, -(p.z - at.z)) * perMetre;
    };
    // A mark at a world point; one beyond the range waits on the rim, pointing the way.
    auto place = [&](const glm::vec3& p, float size) {
        glm::vec2 d = onMap(p);
        const float rim = radius - size * fit.scale;
        if (glm::length(d) > rim) d = glm::normalize(d) * rim;
        return centre + d;
    };
    auto mark = [&](const glm::vec3& p, float size, const glm::vec4& colour) {
        const glm::vec2 c = place(p, size);
        disc(ui, c, size * fit.scale, kFrame);
        disc(ui, c, (size - 2.0f) * fit.scale, colour);
    };

    const std::vector<const GameObject*>& goals = route_.goals();
    line_.assign(1, glm::vec2(0.0f));
    for (const GameObject* goal : goals)
        line_.push_back(onMap(goal->transform().position()));
    routeLine(ui, centre, radius - 2.0f * fit.scale, fit.scale);
    // The goals after the next where they lie on the map; past its edge the line leads to them.
    for (std::size_t i = goals.size(); i-- > 1;) { // the nearer ones on top
        const glm::vec3 p = goals[i]->transform().position();
        if (glm::length(onMap(p)) <= radius - 6.0f * fit.scale) mark(p, 6.0f, kRoute);
    }
    for (const GameObject* checkpoint : checkpoints_)
        if (!route_.holds(checkpoint)) mark(checkpoint->transform().position(), 9.0f, kCheckpoint);
    if (finish_ && !route_.holds(finish_)) mark(finish_->transform().position(), 11.0f, kFinish);
    if (destination_ && !route_.holds(destination_))
        mark(destination_->transform().position(), 11.0f, kDestination);
    if (opponent_) mark(opponent_->transform().position(), 9.0f, kOpponent);
    if (!goals.empty()) {
        const glm::vec2 c = place(goals.front()->transform().position(), 14.0f);
        disc(ui, c, 14.0f * fit.scale, kFrame);
        disc(ui, c, 12.0f * fit.scale, kNextRing);
        disc(ui, c, 8.5f * fit.scale, kNextGoal);
    }

    // The truck: an arrow along its heading.
    const glm::vec3 f3 = truck->transform().forward();
    glm::vec2 f(f3.x, -f3.z);
    f = glm::length(f) > 1e-4f ? glm::normalize(f) : glm::vec2(0, -1);
    const glm::vec2 side(-f.y, f.x);
    const float k = 13.0f * fit.scale;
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
