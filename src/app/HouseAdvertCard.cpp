/*
 * Composes one message from the game's state now and copies it into whichever of the four widgets
 * are set.
 */
#include "app/HouseAdvertCard.h"

#include "app/HouseAdvertMessage.h"

namespace mh {

void HouseAdvertCard::write() {
    const HouseAdvertMessage m = HouseAdvertMessage::compose(HouseAdvertMessage::read());
    if (Kicker) Kicker->text = m.kicker;
    if (Headline) Headline->text = m.headline;
    if (Body) Body->text = m.body;
    if (Picture) Picture->sprite = m.picture;
}

} // namespace mh
