/*
 * Moves an upright capsule through the physics world by sweeping it, not by simulating it.
 * simpleMove() turns a speed and the gathered gravity into a displacement, move() passes one
 * straight on, and both end in moveBy(). There the world is synced, a temporary Capsule is pushed
 * out of what it overlaps, and the displacement is tried as a lift, a slide and a drop. The result
 * sets grounded_, which decides whether the next move may climb a step and whether the fall speed
 * starts again from zero.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace mh {

using namespace physics;

namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
constexpr float kTiny = 1e-5f;

// Shared filter of the sweeps and the overlap test: triggers have no surface, and the controller
// must not be stopped by colliders on its own object or below it.
bool solidFor(const btBroadphaseProxy* proxy, const GameObject& self) {
    const Entry* e = entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!e || e->kind == EntryKind::Trigger) return false;
    const GameObject* go = e->object.get();
    return go && go != &self && !go->isDescendantOf(self);
}

struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
    const GameObject& self;
    Sweep(const btVector3& from, const btVector3& to, const GameObject& s)
        : ClosestConvexResultCallback(from, to), self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return solidFor(proxy, self); }
};

struct Penetrations : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* me;
    const GameObject& self;
    glm::vec3 push{0.0f};
    bool any = false;
    Penetrations(const btCollisionObject* m, const GameObject& s) : me(m), self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return solidFor(proxy, self); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet reports overlap as a negative distance; contacts that merely come close add no
        // push.
        float depth = -float(cp.getDistance());
        if (depth <= 0) return 0;
        // The normal points from the second object toward the first.
        glm::vec3 n = toGlm(cp.m_normalWorldOnB);
        if (a->getCollisionObject() != me) n = -n;
        push += n * depth;
        any = true;
        return 0;
    }
};

/// The capsule of one controller, swept through the world.
class Capsule {
public:
    // Unusable settings are clamped first. `height` includes the caps while Bullet wants the
    // cylinder between them: height 2 and radius 0.5 give 1, and a height below the diameter gives
    // a sphere. shape_ reads radius_, so radius_ must stay declared before it.
    Capsule(PhysicsWorld& world, const CharacterController& cc)
        : world_(world.impl().world), self_(cc.gameObject()), radius_(std::max(cc.radius, 0.01f)),
          shape_(radius_, std::max(cc.height, 2.0f * radius_) - 2.0f * radius_),
          skin_(std::max(cc.skinWidth, 0.0f)),
          minWalkableY_(std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 90.0f)))) {
        body_.setCollisionShape(&shape_);
    }

    struct Hit {
        bool hit = false;
        float distance = 0; // free travel before contact, skin kept
        glm::vec3 normal{0.0f};
    };

    // A free path returns its full length. On a hit the skin is taken off: a contact halfway along
    // 1 m with skin 0.08 leaves 0.42 m, and never less than zero.
    Hit sweep(const glm::vec3& from, const glm::vec3& delta) {
        Hit out;
        float length = glm::length(delta);
        if (length < kTiny) return out;
        btVector3 a = toBt(from), b = toBt(from + delta);
        Sweep cb(a, b, self_);
        world_.convexSweepTest(&shape_, btTransform(btQuaternion::getIdentity(), a),
                               btTransform(btQuaternion::getIdentity(), b), cb);
        if (!cb.hasHit()) {
            out.distance = length;
            return out;
        }
        out.hit = true;
        out.distance = std::max(0.0f, float(cb.m_closestHitFraction) * length - skin_);
        out.normal = toGlm(cb.m_hitNormalWorld);
        if (glm::length(out.normal) > kTiny) out.normal = glm::normalize(out.normal);
        return out;
    }

    // Sums the pushes of all contacts, moves by them and tests again, since leaving one collider
    // may press into another. It gives up after kRecoverIterations rounds. body_ is only a probe
    // and is never added to the world.
    glm::vec3 recover(glm::vec3 pos) {
        for (int i = 0; i < kRecoverIterations; ++i) {
            body_.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(pos)));
            Penetrations cb(&body_, self_);
            world_.contactTest(&body_, cb);
            if (!cb.any) break;
            pos += cb.push;
        }
        return pos;
    }

    glm::vec3 slide(glm::vec3 pos, glm::vec3 remaining) {
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTiny; ++i) {
            Hit h = sweep(pos, remaining);
            glm::vec3 dir = glm::normalize(remaining);
            pos += dir * h.distance;
            if (!h.hit) break;
            glm::vec3 n = h.normal;
            if (!walkable(n)) {
                // Too steep to climb: treat it as a wall.
                n.y = 0;
                if (glm::length(n) < kTiny) break;
                n = glm::normalize(n);
            }
            remaining -= dir * h.distance;
            // Drops the part that runs into the surface and keeps the rest for the next round: (1,
            // 0, 1) against a wall with normal (-1, 0, 0) becomes (0, 0, 1).
            remaining -= n * glm::dot(remaining, n);
        }
        return pos;
    }

    bool walkable(const glm::vec3& n) const { return n.y >= minWalkableY_ - kTiny; }
    float skin() const { return skin_; }

private:
    btCollisionWorld& world_;
    const GameObject& self_;
    float radius_;
    btCapsuleShape shape_;
    btCollisionObject body_;
    float skin_;
    float minWalkableY_;
};

} // namespace

bool CharacterController::simpleMove(glm::vec3 speed) {
    float dt = Time::deltaTime();
    // move() may have landed the capsule since the last call. Gravity is still added below, so
    // that a standing capsule keeps pressing down and moveBy() probes for the ground.
    if (grounded_) fallSpeed_ = 0;
    fallSpeed_ += Physics::gravity().y * dt;
    moveBy({speed.x * dt, fallSpeed_ * dt, speed.z * dt});
    if (grounded_) fallSpeed_ = 0;
    return grounded_;
}

void CharacterController::move(glm::vec3 motion) {
    moveBy(motion);
}

void CharacterController::moveBy(const glm::vec3& motion) {
    Transform& t = transform();
    const glm::vec3 start = t.position();
    const float dt = Time::deltaTime();
    PhysicsWorld* world = PhysicsWorld::current();
    // With no physics world there is nothing to hit, so the whole motion is applied.
    if (!world) {
        t.setPosition(start + motion);
        grounded_ = false;
        velocity_ = dt > 0 ? motion / dt : glm::vec3(0.0f);
        return;
    }
    world->sync();
    Capsule capsule(*world, *this);
    const glm::vec3 offset = t.rotation() * center;
    glm::vec3 pos = capsule.recover(start + offset);

    const glm::vec3 horizontal{motion.x, 0.0f, motion.z};
    // One try of the move: optionally lifted by a step first, then across, then down again.
    auto attempt = [&](glm::vec3 p, bool stepping, bool& grounded) {
        float stepUp = stepping ? capsule.sweep(p, {0, stepOffset, 0}).distance : 0.0f;
        p.y += stepUp;
        p = capsule.slide(p, horizontal);
        // The drop undoes the lift as well as applying the fall: a lift of 0.3 with motion.y of
        // -0.1 goes down 0.4. A rising move only takes back the lift.
        float down = stepUp - motion.y;
        if (motion.y > 0) {
            p.y += capsule.sweep(p, {0, motion.y, 0}).distance;
            down = stepUp;
        }
        grounded = false;
        if (down > 0) {
            // Probe a skin further than the move, so standing on flat ground reads as grounded.
            Capsule::Hit h = capsule.sweep(p, {0, -(down + capsule.skin()), 0});
            // Hovering one skin (0.08) above a floor with 0.1 to drop, the sweep covers 0.18 and
            // hits after 0.08; less the skin that is 0, so the capsule stays put and still counts
            // as grounded.
            p.y -= h.hit ? std::min(h.distance, down) : down;
            grounded = h.hit && capsule.walkable(h.normal);
        }
        return p;
    };
    bool stepping = grounded_ && stepOffset > 0 && glm::length(horizontal) > kTiny;
    bool grounded = false;
    glm::vec3 result = attempt(pos, stepping, grounded);
    // A step counts only where it ends on walkable ground; otherwise the obstacle is a wall.
    if (stepping && !grounded) result = attempt(pos, false, grounded);
    grounded_ = grounded;
    pos = result;
    t.setPosition(pos - offset);
    // Measured from the position reached, so blocked motion does not count and the push out of an
    // overlap does.
    velocity_ = dt > 0 ? (t.position() - start) / dt : glm::vec3(0.0f);
}

} // namespace mh
