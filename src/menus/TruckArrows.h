#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace mh {

/// Slides the row of trucks named "Trucks" between its five stops and shows the lock marker of
/// the truck arriving in view while the career has not gone far enough for it.
class TruckArrows : public Behaviour {
    MH_COMPONENT(TruckArrows)

    Ref<GameObject> Lock2;
    Ref<GameObject> Lock3;
    Ref<GameObject> Lock4;
    Ref<GameObject> Lock5;

    /// Local x of the row at slot 0 to 4.
    static constexpr float kStops[5] = {0.0f, -23.0f, -53.0f, -83.0f, -113.0f};

    void start() override;
    void RightArrow();
    void LeftArrow();

    const HandlerTable& handlers() const override;

private:
    void slide(int step);
    /// Shows the marker of slot `slot` (1 to 4) and hides the others; 0 hides all four.
    void showMarker(int slot);
};

} // namespace mh
