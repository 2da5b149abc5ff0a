#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace mh {

/// The level's coin counter: 100 a checkpoint, shown and stored as "Levelcoins".
class Coincollection : public Behaviour {
    MH_COMPONENT(Coincollection)

    static Ref<Coincollection> instance;

    Ref<Text> Coinstext;
    int coinscount = 0;

    void start() override;
    void Coinsdisplay();

    const HandlerTable& handlers() const override;
};

} // namespace mh
