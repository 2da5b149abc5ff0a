/*
 * Ends the race once this opponent reaches the destination: it stops the car, hides the driving
 * controls, then after a delay stores the reason and loads the fail scene.
 */
#include "play/RaceModeDestination.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/TrafficCar.h"
#include "play/ParticleActivate.h"
#include "play/PlayHelpers.h"
#include "state/PrefKeys.h"

namespace mh {

void RaceModeDestination::onGoalReached(GameObject& /*truck*/, GameObject& other) {
    if (!other.compareTag("Destination")) return;
    play::setShown(Maincamera1, true);
    // Without an instance only the effect is skipped; the loss still runs its course.
    if (ParticleActivate* fx = ParticleActivate::instance.get())
        play::spawn(fx->Finishparticle1, other.transform().position() + glm::vec3(0, 1.5f, 0),
                    other.transform().rotation());
    if (auto* ai = gameObject().getComponent<TrafficCar>()) ai->setEnabled(false);
    // Freezes the object this component sits on; the truck argument is ignored.
    play::setFrozen(&gameObject(), true);
    play::setShown(MainCamera, true);
    play::setShown(Mobilecontrols, false);
    invoke("Calltofinish", 2.5f);
}

void RaceModeDestination::Calltofinish() {
    Log::info("level fail heare");
    // Stored before the load, so the fail screen finds the reason when it starts.
    Prefs::setString(prefkeys::FailedReason, "You Loss The race...!!");
    Engine::current().loadScene("LevelFail");
}

const HandlerTable& RaceModeDestination::handlers() const {
    static const HandlerTable table{{"Calltofinish", &RaceModeDestination::Calltofinish}};
    return table;
}

} // namespace mh
