/*
 * Polls the truck's impact counter on each update and turns a change into one camera shake,
 * started through the ShakeManager.
 */
#include "shake/ImpactShake.h"

#include "platform/core/Engine.h"
#include "shake/ShakeManager.h"
#include "shake/ShakeProcessor.h"
#include "shake/ShakeSettings.h"

#include <algorithm>

namespace mh {

void ImpactShake::update() {
    ImpactSensor* sensor = sensor_.get();
    if (!sensor || !sensor->isActiveAndEnabled()) {
        // The setups show the chosen truck after the scene is built: look until one is there.
        GameObject* truck = Engine::current().findWithTag("Vehicle");
        sensor = truck ? truck->getComponent<ImpactSensor>() : nullptr;
        if (!sensor) return;
        sensor_ = sensor;
        // Taking over the current count keeps knocks from before the pickup from starting a shake.
        seenImpacts_ = sensor->impacts();
    }
    if (sensor->impacts() == seenImpacts_) return;
    // Several impacts between two updates give a single shake, for the last one.
    seenImpacts_ = sensor->impacts();
    shakeFor(sensor->lastImpact());
}

void ImpactShake::shakeFor(const Impact& impact) {
    const float strength = ShakeSettings::current().factor();
    ShakeManager* manager = ShakeManager::I.get();
    if (!(strength > 0.0f) || !manager) return;
    const std::string& preset = impact.kind == Impact::Kind::Crash     ? crashPreset
                                : impact.kind == Impact::Kind::Landing ? landingPreset
                                                                       : bumpPreset;
    const float full = fullStrengthChange > 0.0f ? fullStrengthChange : 1.0f;
    // With a full strength change of 8, a knock of 4 gives 0.5, one of 0.4 is lifted from 0.05 to
    // 0.15 and one of 12 is held at 1. The player's strength then multiplies this.
    const float scale = std::clamp(impact.speedChange / full, 0.15f, 1.0f);
    if (ShakeProcessor* shake = manager->AddShake(preset)) shake->Strength = scale * strength;
}

} // namespace mh
