#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace mh {

/// Mode selection ("ThemeSelection"): career and race store the mode under "Selecttheme";
/// free roam goes straight to its scene.
class ThemeSelectionAnim : public Behaviour {
    MH_COMPONENT(ThemeSelectionAnim)

    Ref<GameObject> Tittle;
    Ref<GameObject> carrer;
    Ref<GameObject> Freemode;
    Ref<GameObject> racemode;
    Ref<GameObject> home;
    Ref<GameObject> more;
    Ref<GameObject> Rateus;

    void start() override;
    void CarrerModebtn();
    void FreeModebtn();
    void Racemodebtn();
    void Home();
    void MoreBtn();
    void Rateusbtn();

    const HandlerTable& handlers() const override;
};

} // namespace mh
