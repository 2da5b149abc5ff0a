/*
 * Advances a checkpoint chain: a reached checkpoint raises countplus, which is compared with
 * Leveldata's CheckpointCount to detect the end and indexes its Checkpoints for the one to reveal.
 * Coins, level data and effects come through static instances, and a missing one skips just its
 * own part.
 */
#include "play/CheckPoint.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "play/Coincollection.h"
#include "play/LevelTargetmanager.h"
#include "play/Leveldata.h"
#include "play/ParticleActivate.h"
#include "play/PlayHelpers.h"
#include "state/PrefKeys.h"

namespace mh {

Ref<CheckPoint> CheckPoint::instance;

void CheckPoint::start() {
    instance = this;
}

void CheckPoint::onGoalReached(GameObject& /*truck*/, GameObject& other) {
    if (!other.compareTag("Checkpoint")) return;
    const glm::vec3 at = other.transform().position();
    const glm::quat facing = other.transform().rotation();
    countplus += 1;
    play::setShown(Coinsanim, true);
    if (Coincollection* coins = Coincollection::instance.get()) coins->Coinsdisplay();
    if (Coinsound) Coinsound->play();
    // The target counter's total is static, so it can be raised without an instance.
    if (Prefs::getInt(prefkeys::Selecttheme) == 1) LevelTargetmanager::TargetsFinished += 1;
    if (Leveldata* level = Leveldata::instance.get()) {
        // The count was raised above, so with CheckpointCount 3 the third arrival matches.
        if (level->CheckpointCount == countplus) {
            Log::info("levelWin.....");
            countplus = 0;
            play::setShown(Arrow, false);
            play::setFrozen(&gameObject(), true);
            if (ParticleActivate* fx = ParticleActivate::instance.get())
                play::spawn(fx->Finishparticle1, at + glm::vec3(0, 1.5f, 0), facing);
            play::setShown(CameraRotate, true);
            play::setShown(maincamera, false);
            invoke("CalltoFinish", 2.5f);
        }
        // countplus is already one ahead, so after the first arrival index 1 picks the second
        // checkpoint in the chain.
        play::setShown(play::element(level->Checkpoints, countplus, "Leveldata", "Checkpoints"),
                       true);
    }
    other.setActive(false);
    if (ParticleActivate* fx = ParticleActivate::instance.get())
        play::spawn(fx->Particles, at + glm::vec3(0, 2.5f, 0), facing);
}

void CheckPoint::CalltoFinish() {
    Engine::current().loadScene("Win");
}

const HandlerTable& CheckPoint::handlers() const {
    static const HandlerTable table{{"CalltoFinish", &CheckPoint::CalltoFinish}};
    return table;
}

} // namespace mh
