#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace mh {

/// The race start: the first-time help panel, then a three-two-one-go countdown during which
/// the driving controls are withheld and the opponent stands still.
class helpnew : public Behaviour {
    MH_COMPONENT(helpnew)

    Ref<GameObject> help;
    Ref<GameObject> mobilecontrols;
    Ref<GameObject> Three;
    Ref<GameObject> Two;
    Ref<GameObject> One;
    Ref<GameObject> Go;
    /// The opponent, found on start by its tag "AI".
    Ref<GameObject> Aicar;

    void awake() override;
    void start() override;

    void Help();
    void calltoThree();
    void CalltoTwo();
    void Calltoone();
    void CalltoGo();
    void CalltoGameStart();

    const HandlerTable& handlers() const override;

private:
    void setOpponentDriving(bool driving);
};

} // namespace mh
