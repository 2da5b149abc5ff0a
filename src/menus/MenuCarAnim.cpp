/*
 * Runs a loop of two phases that keep each other going: each one ends by scheduling the other by
 * name through `invoke`, and start() enters with the mud phase. Both phases drive the same parts
 * in opposite directions, with setMoving as their shared switch for body and wheels. Each
 * reference is looked up on its own, so a part that is not there skips only its own step.
 */
#include "menus/MenuCarAnim.h"

#include "menus/WheelRotate.h"
#include "platform/fx/Animator.h"
#include "platform/ui/SceneField.h"

#include <string>

namespace mh {

void MenuCarAnim::setMoving(bool moving) {
    if (GameObject* body = sceneField(CarBody, *this, "CarBody")) {
        if (auto* animator = body->getComponent<Animator>())
            animator->setEnabled(moving);
        else
            Log::error("MenuCarAnim: CarBody has no animator.");
    }
    // Holds a reference to the member Ref, not a copy, plus the field's name for the log line.
    struct Wheel {
        const Ref<GameObject>& object;
        const char* field;
    };
    for (const Wheel& w : {Wheel{Wheel1, "Wheel1"}, Wheel{Wheel2, "Wheel2"},
                           Wheel{Wheel3, "Wheel3"}, Wheel{Wheel4, "Wheel4"}})
        if (GameObject* go = sceneField(w.object, *this, w.field)) {
            if (auto* rotate = go->getComponent<WheelRotate>())
                rotate->setEnabled(moving);
            else
                Log::error(std::string("MenuCarAnim: ") + w.field + " has no WheelRotate.");
        }
}

void MenuCarAnim::CalltoMudsound() {
    if (AudioSource* s = sceneField(Mudsound, *this, "Mudsound")) s->play();
    setMoving(true);
    if (ParticleSystem* p = sceneField(Particle1, *this, "Particle1")) p->play();
    if (ParticleSystem* p = sceneField(Particle2, *this, "Particle2")) p->play();
    if (AudioSource* s = sceneField(mainBgSound, *this, "mainBgSound")) s->stop();
    // The string must stay equal to the name in the handler table. A full cycle takes 6.5 + 2.5 =
    // 9 s.
    invoke("CalltoSoundoff", 6.5f);
}

void MenuCarAnim::CalltoSoundoff() {
    if (AudioSource* s = sceneField(Mudsound, *this, "Mudsound")) s->stop();
    if (AudioSource* s = sceneField(mainBgSound, *this, "mainBgSound")) s->play();
    setMoving(false);
    if (ParticleSystem* p = sceneField(Particle1, *this, "Particle1")) p->stop();
    if (ParticleSystem* p = sceneField(Particle2, *this, "Particle2")) p->stop();
    invoke("CalltoMudsound", 2.5f);
}

const HandlerTable& MenuCarAnim::handlers() const {
    static const HandlerTable table{{"CalltoMudsound", &MenuCarAnim::CalltoMudsound},
                                    {"CalltoSoundoff", &MenuCarAnim::CalltoSoundoff}};
    return table;
}

} // namespace mh
