/*
 * Turns collider components into Bullet shapes. makeShape() picks the builder by the collider's
 * concrete type, bakes the object's scale into the shape and returns in `local` where the shape
 * sits in the object's frame. Data that a shape only points to (triangles, shared hulls, terrain
 * heights) is stored in the Entry, which must outlive the shape. A null result means that the
 * collider has nothing to collide with. reshape() rebuilds an existing box in place and has to
 * give the same result as makeShape().
 */
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConvexHullCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btUniformScalingShape.h>
#include <algorithm>
#include <cmath>
#include <type_traits>

namespace mh::physics {
namespace {

std::string where(const Collider& c) {
    return std::string(c.className()) + " on \"" + c.gameObject().name() + "\"";
}

std::unique_ptr<btCollisionShape> meshShape(const MeshCollider& m, const glm::vec3& scale,
                                            Entry& e) {
    auto mesh = std::make_unique<btTriangleMesh>();
    std::size_t skipped = 0;
    // Indices left over after the last full triple are ignored.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        if (a >= m.vertices.size() || b >= m.vertices.size() || c >= m.vertices.size()) {
            ++skipped;
            continue;
        }
        mesh->addTriangle(toBt(m.vertices[a]), toBt(m.vertices[b]), toBt(m.vertices[c]));
    }
    if (skipped)
        Log::error(where(m) + ": " + std::to_string(skipped) +
                   " triangles name vertices the mesh does not have; they are left out.");
    if (mesh->getNumTriangles() == 0) {
        Log::warning(where(m) + " has no triangles; it collides with nothing.");
        return nullptr;
    }
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    shape->setLocalScaling(toBt(glm::abs(scale)));
    // The Bullet shape keeps only a pointer to the triangles, so the entry takes them over.
    e.mesh = std::move(mesh);
    return shape;
}

std::unique_ptr<btCollisionShape> hullShape(const ConvexHullCollider& h, const glm::vec3& scale,
                                            Entry& e, HullCache& hulls) {
    auto hull = hulls.hullFor(h.points);
    if (!hull) {
        Log::error(where(h) + " has " + std::to_string(h.points ? h.points->size() : 0) +
                   " points; a hull needs at least 4, so it collides with nothing.");
        return nullptr;
    }
    // Mirroring by a negative scale is dropped; only its size is used.
    const glm::vec3 s = glm::abs(scale);
    std::unique_ptr<btCollisionShape> shape;
    if (s.x == s.y && s.y == s.z) {
        // Scattered props grow evenly: a thin wrapper over the shared hull.
        shape = std::make_unique<btUniformScalingShape>(&hull->shape, s.x);
    } else {
        // Stretched unevenly, the hull needs a copy of its own corners to scale.
        const btConvexHullShape& shared = hull->shape;
        auto own = std::make_unique<btConvexHullShape>(&shared.getUnscaledPoints()->x(),
                                                       shared.getNumPoints());
        own->setLocalScaling(toBt(s));
        shape = std::move(own);
    }
    // The uniform wrapper points into the shared hull, so the entry must hold it. Holding it for a
    // stretched copy too keeps the cached hull alive for other colliders with the same list.
    e.hulls.push_back(std::move(hull));
    return shape;
}

std::unique_ptr<btCollisionShape> terrainShape(const TerrainCollider& t, const glm::vec3& scale,
                                               Entry& e, btTransform& local) {
    static_assert(std::is_same_v<btScalar, float>, "the height field reads the floats in place");
    // Negative counts are raised to zero before the cast, where they would turn into huge sizes.
    const std::size_t needed =
        std::size_t(std::max(t.samplesX, 0)) * std::size_t(std::max(t.samplesZ, 0));
    const std::size_t have = t.heights ? t.heights->size() : 0;
    if (t.samplesX < 2 || t.samplesZ < 2 || t.size.x <= 0 || t.size.y <= 0 || have < needed) {
        Log::error(
            where(t) + ": a " + std::to_string(t.samplesX) + " x " + std::to_string(t.samplesZ) +
            " grid needs at least 2 x 2 samples, a positive size and " + std::to_string(needed) +
            " heights (it has " + std::to_string(have) + "); it collides with nothing.");
        return nullptr;
    }
    // Bullet reads these heights in place, so the entry shares ownership of the list for as long
    // as the shape exists.
    e.heights = t.heights;
    const float* first = e.heights->data();
    auto [lo, hi] = std::minmax_element(first, first + needed);
    btScalar minH = *lo, maxH = *hi;
    auto shape = std::make_unique<btHeightfieldTerrainShape>(t.samplesX, t.samplesZ, first, minH,
                                                             maxH, 1, false);
    glm::vec3 s = glm::abs(scale);
    // There is one gap fewer than samples: 101 samples over 100 units stand 1 unit apart.
    float dx = t.size.x / float(t.samplesX - 1), dz = t.size.y / float(t.samplesZ - 1);
    shape->setLocalScaling(btVector3(dx * s.x, s.y, dz * s.z));
    // The height field is centred on its bounds; the collider's grid starts at the origin.
    glm::vec3 offset{t.size.x * 0.5f, float(minH + maxH) * 0.5f, t.size.y * 0.5f};
    // Heights from 2 to 10 put Bullet's centre at 6, so the shape is raised by 6 to bring every
    // sample back to its own height. The offset is scaled along with the grid.
    local.setOrigin(toBt((t.center + offset) * s));
    return shape;
}

} // namespace

// Tells which colliders are surfaces without a solid inside. The world leaves these out of rigid
// bodies.
bool isConcave(const Collider& collider) {
    return dynamic_cast<const MeshCollider*>(&collider) ||
           dynamic_cast<const TerrainCollider*>(&collider);
}

// Must agree with reshape(): a collider accepted here is given a recycled box, and the caller does
// not check reshape()'s result.
bool canReshape(const Collider& collider) {
    return dynamic_cast<const BoxCollider*>(&collider) != nullptr;
}

bool reshape(const Collider& collider, const glm::vec3& scale, btCollisionShape& shape,
             btTransform& local) {
    auto* box = dynamic_cast<const BoxCollider*>(&collider);
    if (!box || shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const glm::vec3 s = glm::abs(scale);
    local = btTransform::getIdentity();
    local.setOrigin(toBt(collider.center * s));
    // The same box as makeShape's, built over the spare.
    auto& boxShape = static_cast<btBoxShape&>(shape);
    // Assigning a fresh box also puts the scaling back to one. Scaling the old box directly would
    // build on the size left by its previous user.
    boxShape = btBoxShape(toBt(glm::abs(box->size) * 0.5f));
    boxShape.setLocalScaling(toBt(s));
    return true;
}

// `local` starts as the scaled centre without rotation; only the terrain builder changes it
// afterwards.
std::unique_ptr<btCollisionShape> makeShape(const Collider& collider, const glm::vec3& scale,
                                            Entry& entry, HullCache& hulls, btTransform& local) {
    glm::vec3 s = glm::abs(scale);
    local = btTransform::getIdentity();
    local.setOrigin(toBt(collider.center * s));
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        auto shape = std::make_unique<btBoxShape>(toBt(glm::abs(box->size) * 0.5f));
        shape->setLocalScaling(toBt(s));
        return shape;
    }
    // A sphere cannot be stretched, so it takes the largest scale: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5.
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return std::make_unique<btSphereShape>(std::abs(sphere->radius) *
                                               std::max({s.x, s.y, s.z}));
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        using Axis = CapsuleCollider::Axis;
        float along = capsule->direction == Axis::X   ? s.x
                      : capsule->direction == Axis::Y ? s.y
                                                      : s.z;
        float across = capsule->direction == Axis::X   ? std::max(s.y, s.z)
                       : capsule->direction == Axis::Y ? std::max(s.x, s.z)
                                                       : std::max(s.x, s.y);
        float r = std::abs(capsule->radius) * across;
        // Length follows the scale along the axis, radius the larger of the other two. Radius 0.5
        // and height 2 on Y at scale (1, 3, 2) give r = 1 and a cylinder of 6 - 2 = 4. If the caps
        // alone exceed the height, the cylinder is zero and a sphere remains.
        float cylinder = std::max(0.0f, std::abs(capsule->height) * along - 2.0f * r);
        switch (capsule->direction) {
        case Axis::X:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case Axis::Y:
            return std::make_unique<btCapsuleShape>(r, cylinder);
        case Axis::Z:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        }
    }
    if (auto* hull = dynamic_cast<const ConvexHullCollider*>(&collider))
        return hullShape(*hull, scale, entry, hulls);
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
        return meshShape(*mesh, scale, entry);
    if (auto* terrain = dynamic_cast<const TerrainCollider*>(&collider))
        return terrainShape(*terrain, scale, entry, local);
    return nullptr;
}

} // namespace mh::physics
