#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"

namespace mh {

/// The menu truck's show: 6.5 s revving in the mud (sound, body animation, wheels, spray), then
/// 2.5 s of rest with the background music, for as long as the menu is up.
class MenuCarAnim : public Behaviour {
    MH_COMPONENT(MenuCarAnim)

    Ref<AudioSource> Mudsound;
    Ref<AudioSource> mainBgSound;
    Ref<GameObject> CarBody;
    Ref<GameObject> Wheel1;
    Ref<GameObject> Wheel2;
    Ref<GameObject> Wheel3;
    Ref<GameObject> Wheel4;
    Ref<ParticleSystem> Particle1;
    Ref<ParticleSystem> Particle2;

    void start() override { CalltoMudsound(); }
    void CalltoMudsound();
    void CalltoSoundoff();

    const HandlerTable& handlers() const override;

private:
    /// Switches the body animation and the four wheels on or off.
    void setMoving(bool moving);
};

} // namespace mh
