#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"
#include "platform/render/Camera.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace mh {

/// A shake preset, named by the object it sits on (a child of the shake manager). Every shake
/// started from it shares it, so starting one rewrites the position fields for all of them.
class ShakeInfo : public Component {
    MH_COMPONENT(ShakeInfo)

    enum class ValueMovementType : std::int32_t {
        LerpType = 0,
        SlerpType = 1,
        MoveTowardsType = 2
    };

    // Written when a shake starts and by the manager; not scene data.
    glm::vec3 SourcePosition{0.0f};
    Ref<Camera> Cam;
    bool IsPositionBased = false;

    float ShakeMaxDistance = 80.0f;
    Curve ShakeDistanceWeight = Curve::easeInOut(0, 0, 1, 1);
    float PositionBasedInflunceFactor = 1.0f;
    float ShakeDuration = 1.0f;
    float ShakeSampleTimeDistanceMin = 0.1f;
    float ShakeSampleTimeDistanceMax = 0.2f;
    ValueMovementType ValueMovementTypePos = ValueMovementType::LerpType;
    Curve ShakeSpeed = Curve::easeInOut(0, 1, 1, 1);
    Curve ShakeRange = Curve::easeInOut(0, 1, 1, 1);
    // Over the unit sphere's -1..1; below the first key the weight holds 0.
    Curve ShakeRangeWeightX = Curve::easeInOut(0, 0, 1, 1);
    Curve ShakeRangeWeightY = Curve::easeInOut(0, 0, 1, 1);
    Curve ShakeRangeWeightZ = Curve::easeInOut(0, 0, 1, 1);
    Curve XDirectionOverTime = Curve::easeInOut(0, 1, 1, 1);
    Curve YDirectionOverTime = Curve::easeInOut(0, 1, 1, 1);
    Curve ZDirectionOverTime = Curve::easeInOut(0, 1, 1, 1);
    ValueMovementType ValueMovementTypeRot = ValueMovementType::LerpType;
    float RotationSpeed = 10.0f;
    glm::vec3 MinRotation{2.0f};
    glm::vec3 MaxRotation{4.0f};
    // Over angle / 360.
    Curve ShakeRotationWeightX = Curve::easeInOut(0, 0, 1, 1);
    Curve ShakeRotationWeightY = Curve::easeInOut(0, 0, 1, 1);
    Curve ShakeRotationWeightZ = Curve::easeInOut(0, 0, 1, 1);
    Curve XRotationOverTime = Curve::easeInOut(0, 1, 1, 1);
    Curve YRotationOverTime = Curve::easeInOut(0, 1, 1, 1);
    Curve ZRotationOverTime = Curve::easeInOut(0, 1, 1, 1);
};

} // namespace mh
