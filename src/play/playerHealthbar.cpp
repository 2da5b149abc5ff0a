/*
 * Each frame sets the bar's fill to Health / MaxHealth and loads "Fail" at zero or below.
 */
#include "play/playerHealthbar.h"

#include "platform/core/Engine.h"

namespace mh {

float playerHealthbar::Health = 100.0f;

void playerHealthbar::update() {
    if (HealthBar) HealthBar->fillAmount = Health / MaxHealth;
    if (Health <= 0) Engine::current().loadScene("Fail");
}

} // namespace mh
