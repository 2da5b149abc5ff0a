/*
 * Casts a wheel's ray and reports the nearest solid hit with its normal, distance and ground
 * material. castWheel hands a GroundRay to the broadphase, which calls process for the objects
 * whose bounds the ray may cross; boxes go to rayBox, other shapes to Bullet's own ray test. Both
 * give the hit as a fraction of the ray from 0 to 1, so the nearest is found by comparing
 * fractions.
 */
#include "platform/physics/WheelCast.h"

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>

namespace mh {

using namespace physics;

namespace {

/// Bullet's convex ray test misses or errs by centimetres on boxes hundreds of metres long
/// (a flat ground box), which makes a wheel bounce; boxes are therefore hit exactly here.
std::optional<std::pair<btScalar, btVector3>> rayBox(const btBoxShape& box, const btTransform& pose,
                                                     const btVector3& from, const btVector3& to) {
    // In the box's own frame each pair of opposite faces bounds a stretch of the ray, and the hit
    // is where all three stretches begin to overlap. With half height 1, a start at y = 3 and d =
    // -4, the ray enters through the top face at 0.5.
    const btTransform inv = pose.inverse();
    const btVector3 a = inv * from, d = inv * to - a;
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = 0, leave = 1;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces, the ray can hit only if it starts between them, and d is
        // too small to divide by.
        if (std::abs(d[i]) < 1e-9f) {
            if (a[i] < -half[i] || a[i] > half[i]) return std::nullopt;
            continue;
        }
        btScalar t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    if (axis < 0) return std::nullopt; // starts inside: no surface to stand on
    btVector3 n(0, 0, 0);
    // The entered face looks against the ray: going down, d is negative and the local normal is
    // +1.
    n[axis] = d[axis] > 0 ? -1 : 1;
    return std::pair{enter, pose.getBasis() * n};
}

struct GroundRay : btBroadphaseRayCallback {
    btVector3 from, to;
    HandleId self;
    btScalar fraction = 1;
    btVector3 normal{0, 1, 0};
    const btCollisionObject* object = nullptr;

    GroundRay(const btVector3& f, const btVector3& t, HandleId s) : from(f), to(t), self(s) {
        const btVector3 dir = (t - f).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // The broadphase measures along the unit direction, so its limit is the ray's length,
        // unlike the 0 to 1 fractions kept here.
        m_lambda_max = dir.dot(t - f);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Passes over triggers and whatever does not collide with moving bodies.
        if ((proxy->m_collisionFilterGroup & kTriggerGroup) ||
            !(proxy->m_collisionFilterMask & kDynamicGroup))
            return true;
        auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Entry* e = entryOf(co);
        if (!e || e->kind == EntryKind::Trigger || (e->isBody() && e->body.id() == self))
            return true;
        const btCollisionShape* shape = co->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            auto hit =
                rayBox(*static_cast<const btBoxShape*>(shape), co->getWorldTransform(), from, to);
            if (hit && hit->first < fraction) {
                fraction = hit->first;
                normal = hit->second;
                object = co;
            }
            return true;
        }
        // A fresh callback per object knows nothing of earlier hits, so the comparison below is
        // what keeps the nearest.
        btCollisionWorld::ClosestRayResultCallback one(from, to);
        btTransform a = btTransform::getIdentity(), b = btTransform::getIdentity();
        a.setOrigin(from);
        b.setOrigin(to);
        btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(co), shape,
                                        co->getWorldTransform(), one);
        if (one.hasHit() && one.m_closestHitFraction < fraction) {
            fraction = one.m_closestHitFraction;
            normal = one.m_hitNormalWorld;
            object = co;
        }
        return true;
    }
};

SurfaceSample surfaceOf(const Entry& e, const glm::vec3& point) {
    // A body of several colliders answers with its first one, whichever was hit; an entry without
    // parts gives the default sample, all dirt.
    const Collider* c = e.parts.empty() ? nullptr : e.parts.front().get();
    if (!c) return {};
    // Told by name: a cast per wheel and step is too hot for dynamic_cast.
    if (c->className() == TerrainCollider::kClassName)
        if (const SurfaceMap* map = static_cast<const TerrainCollider*>(c)->surfaceMap)
            return map->sample(point.x, point.z);
    return SurfaceSample::only(c->surface);
}

} // namespace

std::optional<WheelHit> castWheel(const RigidBody& self, glm::vec3 origin, glm::vec3 direction,
                                  float length) {
    PhysicsWorld* world = PhysicsWorld::current();
    // Written as a negation so that a NaN length is turned away too.
    if (!world || !(length > 0.0f)) return std::nullopt;
    // Something was just shown (the truck itself, on its first step): build it, so the wheels
    // stand on the ground from the first step instead of dropping through one.
    if (world->impl().topologyDirty) world->sync();
    // The direction must have unit length for the distance below to be in metres: a fraction of
    // 0.25 with length 0.8 gives 0.2.
    const btVector3 from = toBt(origin), to = toBt(origin + direction * length);
    GroundRay ray(from, to, self.handle());
    world->impl().world.getBroadphase()->rayTest(from, to, ray);
    const Entry* e = entryOf(ray.object);
    if (!e) return std::nullopt;
    const glm::vec3 point = toGlm(from.lerp(to, ray.fraction));
    glm::vec3 normal = toGlm(ray.normal);
    const float n = glm::length(normal);
    normal = n > 0 ? normal / n : glm::vec3(0, 1, 0);
    return WheelHit{point, normal, float(ray.fraction) * length, surfaceOf(*e, point)};
}

} // namespace mh
