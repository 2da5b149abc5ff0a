#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace mh {

/// The house advert's card. Its message is written when the card is made, and again on its
/// first frame: by then the handler that asked for the advert has stored what it came to store
/// (the level chosen, a truck bought) and the scene it opens is under way.
class HouseAdvertCard : public Behaviour {
    MH_COMPONENT(HouseAdvertCard)

    Ref<Text> Kicker;
    Ref<Text> Headline;
    Ref<Text> Body;
    Ref<Image> Picture;

    void start() override { write(); }
    /// Writes the message for the game's state now.
    void write();
};

} // namespace mh
