#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace mh {

/// The guide arrow: after every frame it turns toward the first shown "Checkpoint".
class PointAtNextTarget : public Behaviour {
    MH_COMPONENT(PointAtNextTarget)

    static Ref<PointAtNextTarget> Instance;

    Ref<GameObject> Target;

    void start() override { Instance = this; }
    void lateUpdate() override;
    void LookAtNextTarget();

    const HandlerTable& handlers() const override;
};

} // namespace mh
