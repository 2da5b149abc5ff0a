#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace mh {

/// Drives its object steadily toward `target` and stops there (and follows it if it moves).
class MenuCarMove : public Behaviour {
    MH_COMPONENT(MenuCarMove)

    Ref<GameObject> target;
    /// Units per second of scaled time.
    float speed = 0.0f;

    void update() override;
};

} // namespace mh
