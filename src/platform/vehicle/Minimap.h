#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace mh {

/// The driving screen's small map, centred on the shown object tagged "Vehicle". `marked` holds
/// the level's goals in the order they are driven, those not yet revealed too: the map draws
/// the route through them from the first shown (see MinimapRoute). On start it gives each an
/// icon: a child object named "Item[Button](Clone)" carrying a MinimapIcon, in the order of
/// `marked`. Level code removes an icon by destroying it.
class Minimap : public Behaviour {
    MH_COMPONENT(Minimap)

    static constexpr const char* kIconName = "Item[Button](Clone)";

    /// Metres to the edge, also of the drawn map in a scene without a Minimap.
    static constexpr float kDefaultRange = 240.0f;

    std::vector<Ref<GameObject>> marked;
    /// Metres from the centre to the edge of the map, for its icons and for the drawn map.
    float range = kDefaultRange;

    void start() override;
    void lateUpdate() override;
};

} // namespace mh
