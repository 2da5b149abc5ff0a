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

/// What the map marks, gathered in one walk of the shown objects. The scene keeps each chain's
/// icons in chain order, so the walk meets the next target's icon first.
struct Marks {
    std::vector<glm::vec3>* targets;
    std::vector<glm::vec3>* checkpoints;
    std::optional<glm::vec3> finish, destination, opponent;
    float range = Minimap::kDefaultRange; // the scene's Minimap's, when it has one
};

} // namespace

void MinimapRenderer::upload(const std::shared_ptr<const TerrainMap>& map) {
    map_ = map;
    const MapPicture picture = MapPicture::draw(*map);
    picture_ = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D, picture_.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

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
    targets_.clear();
    checkpoints_.clear();
    Marks marks{&targets_, &checkpoints_, {}, {}, {}};
    engine.forEachObject(
        [m = &marks](GameObject& go) {
            if (const auto* icon = go.getComponent<MinimapIcon>(); icon && icon->target)
                m->targets->push_back(icon->target->transform().position());
            if (const auto* minimap = go.getComponent<Minimap>(); minimap && minimap->range > 0)
                m->range = minimap->range;
            const std::string& tag = go.tag();
            if (tag == "Checkpoint")
                m->checkpoints->push_back(go.transform().position());
            else if (tag == "Finish" && !m->finish)
                m->finish = go.transform().position();
            else if (tag == "Destination" && !m->destination)
                m->destination = go.transform().position();
            else if (tag == "AI" && !m->opponent)
                m->opponent = go.transform().position();
        },
        false);
    const float radius = kRadius * fit.scale, perMetre = radius / marks.range;
    ui.clip(std::nullopt);

    disc(ui, centre, radius + 5.0f * fit.scale, kFrame);
    points_.assign(1, centre);
    uvs_.assign(1, (glm::vec2(at.x, at.z) - s.origin) / s.size);
    for (int i = 0; i <= kRing; ++i) {
        const float a = float(i) / float(kRing) * 6.2831853f;
        const glm::vec2 d(std::cos(a), std::sin(a));
        points_.push_back(centre + glm::vec2(d.x, -d.y) * radius); // window y runs down
        uvs_.push_back((glm::vec2(at.x, at.z) + d * marks.range - s.origin) / s.size);
    }
    ui.fan(points_, uvs_, glm::vec4(1.0f), picture_.get());

    // A mark at a world point; one beyond the range waits on the rim, pointing the way.
    auto mark = [&](const glm::vec3& p, float size, const glm::vec4& colour) {
        glm::vec2 d = glm::vec2(p.x - at.x, -(p.z - at.z)) * perMetre;
        const float rim = radius - size * fit.scale;
        if (glm::length(d) > rim) d = glm::normalize(d) * rim;
        disc(ui, centre + d, size * fit.scale, kFrame);
        disc(ui, centre + d, (size - 2.0f) * fit.scale, colour);
    };
    for (std::size_t i = targets_.size(); i-- > 0;)
        mark(targets_[i], i == 0 ? 11.0f : 7.0f, i == 0 ? kNextGoal : kLaterTarget);
    for (const glm::vec3& p : checkpoints_)
        mark(p, 9.0f, kCheckpoint);
    if (marks.finish) mark(*marks.finish, 11.0f, kFinish);
    if (marks.destination) mark(*marks.destination, 11.0f, kDestination);
    if (marks.opponent) mark(*marks.opponent, 9.0f, kOpponent);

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
