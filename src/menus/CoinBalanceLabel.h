#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace mh {

/// Keeps a coin label equal to the stored balance: whatever changes "TotalMycoins" (a claim, a
/// purchase, a script), the label shows it by the end of the frame.
class CoinBalanceLabel : public Behaviour {
    MH_COMPONENT(CoinBalanceLabel)

    Ref<Text> label;

    void lateUpdate() override;

private:
    bool shown_ = false;
    int balance_ = 0;
};

} // namespace mh
