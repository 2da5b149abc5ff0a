/*
 * Runs one shake as a countdown that picks random offsets at random intervals. Actualize works out
 * reach and direction, ends the shake when its time is used up, and otherwise lets draw pick new
 * targets and move turn them into the frame's local position and rotation. The picks in rndPos and
 * rndRot stay until the next draw, while timeReady says when that is due. Info must be set before
 * Init, and Init must run before the first Actualize. finish takes the processor out of the
 * manager and gives its object back to the pool.
 */
#include "shake/ShakeProcessor.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/math/RandomMath.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "shake/IPool.h"
#include "shake/ShakeManager.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace mh {
namespace {

using MoveType = ShakeInfo::ValueMovementType;

// Moves from the origin toward target by step; false for a movement type the game lacks.
bool moveFromZero(MoveType type, const glm::vec3& target, float step, glm::vec3& out) {
    switch (type) {
    case MoveType::LerpType:
        out = target * clamp01(step);
        return true;
    case MoveType::SlerpType:
        out = slerpVector(glm::vec3(0.0f), target, step);
        return true;
    case MoveType::MoveTowardsType:
        out = moveTowards(glm::vec3(0.0f), target, step);
        return true;
    }
    // out is left untouched here, so the caller's earlier value stands.
    return false;
}

} // namespace

// Strength goes back to 1 here, so a caller who wants a weaker shake sets it after AddShake has
// returned. The zero rndPos makes the first frame within reach draw at once.
void ShakeProcessor::Init() {
    doPause = false;
    Strength = 1.0f;
    timeReady = 0.0f;
    CurrentShakeDuration = Info ? Info->ShakeDuration : 0.0f;
    rndPos = glm::vec3(0.0f);
    rndRot = glm::vec3(0.0f);
}

void ShakeProcessor::Stop() {
    // With 2 s left it drops to 0.5 s; with 0.3 s left it stays, so repeated calls never lengthen
    // a shake. For a 2 s preset t jumps to 0.75 and the curves play their tail.
    CurrentShakeDuration = std::min(0.5f, CurrentShakeDuration);
}

bool ShakeProcessor::Actualize() {
    if (doPause) return false;
    ShakeInfo* info = Info.get();
    if (!info) return false; // nothing to shake by; the manager ends such shakes

    float distance = 0.0f;
    float weight = 0.0f;
    // Ones leave the rotation unchanged in draw when the shake has no position.
    glm::vec3 dir(1.0f);
    bool outOfReach = false;
    if (info->IsPositionBased) {
        Camera* cam = info->Cam.get();
        if (cam) {
            const Transform& camera = cam->transform();
            const glm::vec3 toSource = info->SourcePosition - camera.position();
            distance = glm::length(toSource);
            // With a reach of 20 and the camera 5 away, closeness is (20 - 5) / 20 = 0.75, and the
            // curve turns that into the weight. At exactly 20 it is 0 and still counts as within
            // reach.
            if (distance <= info->ShakeMaxDistance) {
                // A zero reach only lets a camera at the source through: full strength.
                float closeness = info->ShakeMaxDistance > 0.0f
                                      ? (info->ShakeMaxDistance - distance) / info->ShakeMaxDistance
                                      : 1.0f;
                weight = info->ShakeDistanceWeight.evaluate(std::min(closeness, 1.0f));
            }
            // Avoids dividing by a length near zero. At the source the direction is zero, and so
            // is the drawn rotation.
            const glm::vec3 unit = distance > 1e-5f ? toSource / distance : glm::vec3(0.0f);
            // Turns the world direction into the camera's own axes. For an unrotated camera and a
            // source straight along x, only the x part of the rotation remains.
            dir = glm::inverse(camera.rotation()) * (unit * info->PositionBasedInflunceFactor);
        }
        // Without a camera there is no distance to measure: the shake only runs its time out.
        outOfReach = !cam || distance > info->ShakeMaxDistance;
    }

    // Must come before the division below: a preset with a duration of 0 ends here. The object may
    // already be back in the pool after finish, so nothing may touch the shake past it.
    if (CurrentShakeDuration <= 0.0f) {
        CurrentShakeDuration = 0.0f;
        finish();
        return false;
    }

    bool drew = false;
    // Out of reach, nothing is drawn or moved but the time still runs down, so the shake ends on
    // schedule.
    if (!outOfReach) {
        // Runs from 0 at the start towards 1 at the end: 0.5 s left of 2 s gives 0.75.
        const float t = (info->ShakeDuration - CurrentShakeDuration) / info->ShakeDuration;
        // A pick of almost no length does not wait for timeReady but is drawn again in the next
        // frame.
        if (Time::time() > timeReady || glm::length(rndPos) < 0.00001f) {
            draw(*info, t, weight, dir);
            drew = true;
        }
        move(*info, t);
    }
    CurrentShakeDuration -= Time::deltaTime();
    return drew;
}

void ShakeProcessor::draw(const ShakeInfo& info, float t, float weight, const glm::vec3& dir) {
    std::mt19937& rng = Random::engine();
    const glm::vec3 u = insideUnitSphere(rng);
    rndPos = glm::vec3(info.ShakeRangeWeightX.evaluate(u.x), info.ShakeRangeWeightY.evaluate(u.y),
                       info.ShakeRangeWeightZ.evaluate(u.z)) *
             info.ShakeRange.evaluate(t);
    rndPos *= glm::vec3(info.XDirectionOverTime.evaluate(t), info.YDirectionOverTime.evaluate(t),
                        info.ZDirectionOverTime.evaluate(t));
    if (info.IsPositionBased) rndPos *= weight;
    rndPos *= Strength;

    // Separate statements fix the order of the random numbers; as constructor arguments they could
    // be drawn in any order, and a seeded run could differ.
    const float rx = uniformInclusive(rng, info.MinRotation.x, info.MaxRotation.x);
    const float ry = uniformInclusive(rng, info.MinRotation.y, info.MaxRotation.y);
    const float rz = uniformInclusive(rng, info.MinRotation.z, info.MaxRotation.z);
    // The curves take and give fractions of a full turn: 36 degrees is looked up at 0.1, and a
    // result of 0.2 becomes 72 degrees.
    rndRot = glm::vec3(info.ShakeRotationWeightX.evaluate(rx / 360.0f),
                       info.ShakeRotationWeightY.evaluate(ry / 360.0f),
                       info.ShakeRotationWeightZ.evaluate(rz / 360.0f)) *
             360.0f;
    rndRot *= dir *
              glm::vec3(info.XRotationOverTime.evaluate(t), info.YRotationOverTime.evaluate(t),
                        info.ZRotationOverTime.evaluate(t)) *
              Strength;

    const float wait =
        uniformInclusive(rng, info.ShakeSampleTimeDistanceMin, info.ShakeSampleTimeDistanceMax);
    // At time 10 with a wait of 0.05, the next draw comes in the first frame after 10.05.
    timeReady = static_cast<float>(Time::time() + wait);
}

void ShakeProcessor::move(const ShakeInfo& info, float t) {
    // Each frame's offset starts again from zero; it does not build on the last one.
    const float dt = Time::deltaTime();
    // The step grows with the frame time. Under LerpType, 0.02 s at speed 10 gives 0.2, so a pick
    // of 0.4 yields an offset of 0.08.
    moveFromZero(info.ValueMovementTypePos, rndPos, dt * info.ShakeSpeed.evaluate(t),
                 ShakeLocalPos);
    glm::vec3 euler(0.0f);
    if (moveFromZero(info.ValueMovementTypeRot, rndRot, dt * info.RotationSpeed, euler))
        ShakeLocalRot = quatFromEuler(euler);
}

void ShakeProcessor::finish() {
    // Leaves the manager first, while Info still names its list; once back in the pool the object
    // can be handed out for another shake.
    if (auto* manager = ShakeManager::I.get()) manager->RemoveShake(this);
    if (auto* pool = IPool::I.get()) pool->ReturnInstance(&gameObject());
}

} // namespace mh
