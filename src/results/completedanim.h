#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace mh {

/// The plain level-complete screen of the "MainLevel" flow: animates its buttons in and
/// navigates, without credit, unlock or advert.
class completedanim : public Behaviour {
    MH_COMPONENT(completedanim)

    Ref<GameObject> Title;
    Ref<GameObject> home;
    Ref<GameObject> Next;
    Ref<GameObject> more;

    void start() override;
    void Nextbtn();
    void Retry();
    void Home();

    const HandlerTable& handlers() const override;
};

} // namespace mh
