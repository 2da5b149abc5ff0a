#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace mh {

/// The health bar: the fill shows `Health`; exhausted health opens "Fail".
class playerHealthbar : public Behaviour {
    MH_COMPONENT(playerHealthbar)

    /// Process-wide; set to full on start and lowered by nothing in the game yet.
    static float Health;

    Ref<Image> HealthBar;
    float MaxHealth = 100.0f;

    void start() override { Health = MaxHealth; }
    void update() override;
};

} // namespace mh
