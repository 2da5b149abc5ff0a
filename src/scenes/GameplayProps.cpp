/*
 * Turns a map's prop placements into one drawn field plus separate collider objects for the solid
 * ones. Each placement is first added to the field, then its set's collider kind decides whether a
 * child object with a matching shape is needed. Hull points are shared between props of the same
 * mesh through a table that lives for one scatter call.
 */
#include "scenes/GameplayProps.h"

#include "platform/core/Scene.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/PropField.h"
#include "platform/terrain/PropScatter.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace mh::gameplay {
namespace {

/// The points of a mesh for its props' hulls, made once per mesh so they share one hull.
using HullPoints =
    std::unordered_map<const MeshData*, std::shared_ptr<const std::vector<glm::vec3>>>;

// Shapes are measured in the mesh's own units; the prop's scale comes from the transform that
// scatter sets on the object.
void addCollider(GameObject& go, PropCollider kind, const MeshData& mesh, HullPoints& hulls) {
    const glm::vec3 size = mesh.boundsMax - mesh.boundsMin;
    switch (kind) {
    case PropCollider::None:
        return;
    case PropCollider::Capsule: {
        // Trunks: a post up the middle, so a truck brushes through the branches.
        auto& c = go.addComponent<CapsuleCollider>();
        // The radius is 15% of half the wider side, kept between 0.1 and 0.6: a tree 4 across gets
        // 0.3, one 10 across is held at 0.6.
        c.radius = std::clamp(0.15f * std::max(size.x, size.z) * 0.5f, 0.1f, 0.6f);
        // A capsule cannot be shorter than its two round ends, so low, wide meshes get at least
        // twice the radius.
        c.height = std::max(size.y, 2.0f * c.radius);
        // Half the height above the mesh's lowest point, so the capsule's foot meets the mesh's.
        c.center = {0.0f, mesh.boundsMin.y + c.height * 0.5f, 0.0f};
        return;
    }
    case PropCollider::Box: {
        auto& c = go.addComponent<BoxCollider>();
        c.size = size;
        c.center = mesh.boundsCenter();
        return;
    }
    case PropCollider::Hull: {
        // The first prop of a mesh inserts an empty entry and fills it; later ones reuse it. The
        // key is the mesh's address, so meshes must not move while scatter runs.
        auto& points = hulls[&mesh];
        if (!points) {
            std::vector<glm::vec3> list;
            list.reserve(mesh.vertices.size());
            for (const MeshData::Vertex& v : mesh.vertices)
                list.push_back(v.position);
            points = std::make_shared<const std::vector<glm::vec3>>(std::move(list));
        }
        go.addComponent<ConvexHullCollider>().points = points;
        return;
    }
    case PropCollider::Mesh: {
        // Still props only, so the drawn triangles serve as the solid shape.
        auto& c = go.addComponent<MeshCollider>();
        c.vertices.reserve(mesh.vertices.size());
        for (const MeshData::Vertex& v : mesh.vertices)
            c.vertices.push_back(v.position);
        c.indices = mesh.indices;
        return;
    }
    }
}

} // namespace

void scatter(Scene& scene, const TerrainMap& map) {
    const auto& sets = map.settings().propSets;
    if (sets.empty()) return;
    const auto placed = PropScatter::place(map, GraphicsSettings::current().scatterDensity);
    GameObject& root = scene.createObject("Scatter");
    auto& field = root.addComponent<PropField>();
    // One list of mesh names across the sets; each set's meshes start at its offset.
    std::vector<std::uint32_t> first;
    for (const PropSet& set : sets) {
        // Sets of 3 and 2 meshes start at 0 and 3, so mesh 1 of the second set is entry 4 of the
        // joined list.
        first.push_back(std::uint32_t(field.meshes.size()));
        field.meshes.insert(field.meshes.end(), set.meshes.begin(), set.meshes.end());
    }
    // Asked for only once the list is complete, as the ids are looked up by position in it.
    const std::vector<int>& ids = field.meshIds();
    MeshLibrary& library = MeshLibrary::shared();
    field.props.reserve(placed.size());
    HullPoints hulls;
    for (const PropPlacement& p : placed) {
        const std::uint32_t mesh = first[p.set] + p.mesh;
        field.props.push_back(PropField::Prop::at(mesh, p.position, p.yaw, p.scale));
        const PropCollider kind = sets[p.set].collider;
        const MeshData* data = library.mesh(ids[mesh]);
        // The prop is already in the field by now, so skipping here costs it only its collider.
        if (kind == PropCollider::None || !data) continue;
        GameObject& solid = root.addChild(sets[p.set].name);
        // Position, yaw and scale repeat those of the drawn prop, so the solid shape lies where
        // the prop is seen.
        solid.transform().setPosition(p.position);
        solid.transform().setRotation(angleAxis(p.yaw, glm::vec3(0, 1, 0)));
        solid.transform().setLocalScale(glm::vec3(p.scale));
        addCollider(solid, kind, *data, hulls);
    }
}

} // namespace mh::gameplay
