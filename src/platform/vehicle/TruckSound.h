#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <array>

namespace mh {

class AudioSource;
class GameObject;

/// The sounds of the Truck on its object: two engine layers whose pitch follows the rpm and
/// whose mix follows the throttle, tyres sliding, churning mud and running through water, and
/// a knock for every impact its ImpactSensor reports. The sources sit on the truck itself; a
/// spatial truck (an opponent) is heard from where it drives.
class TruckSound : public Behaviour {
    MH_COMPONENT(TruckSound)

    /// How fast the heard engine load follows the throttle, per second.
    float loadResponse = 6.0f;

    /// Gives `truck` its sources and this component (before the truck is woken).
    static TruckSound& addTo(GameObject& truck, bool spatial);

    void awake() override;
    void update() override;

private:
    enum Layer { Idle, Load, Skid, Mud, Water, Knock, kLayers };
    std::array<Ref<AudioSource>, kLayers> sources_;
    float load_ = 0.0f;
    int heardImpacts_ = 0;
};

} // namespace mh
