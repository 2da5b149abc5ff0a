/*
 * Sends a truck into gates and checks what follows: the count, coins, sound, effects, arrow,
 * frozen truck and change of scene. The tests of the checkpoint chain build their scene with
 * level(), which links the truck, gates and screen objects to each other; the others build scenes
 * of their own for different trigger behaviours. Store values such as Selecttheme are set before
 * the scene is loaded. Coins and the count of finished targets live outside the scene, so they
 * outlast a reload.
 */
#include "play/CheckPoint.h"

#include "PlayFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "play/CheckCollection.h"
#include "play/CheckPointParticles.h"
#include "play/Coincollection.h"
#include "play/CoinsOff.h"
#include "play/FreeModeCheckpoints.h"
#include "play/Leveldata.h"
#include "play/ParticleActivate.h"
#include "play/ParticleDestroy.h"
#include "play/ParticleEffectActive.h"
#include "play/PointAtNextTarget.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

/// A checkpoint level: ground, a truck with the checkpoint behaviour, a chain of gates along
/// +z, the coin counter, the arrow, the cameras and the effect templates.
class CheckpointTest : public PlayFixture {
protected:
    GameObject* truckObject = nullptr;
    CheckPoint* checkpoint = nullptr;
    Leveldata* data = nullptr;
    Text* coinsText = nullptr;
    AudioSource* sound = nullptr;
    // In chain order; level() empties it first because the old gates go with the old scene.
    std::vector<GameObject*> gates;

    /// Effect templates under a hidden holder, as the scenes keep them.
    static void effects(Scene& s) {
        // The templates play on awake and remove themselves after a while; under a hidden holder
        // they stay unused until they are copied.
        GameObject& holder = s.createObject("Templates");
        holder.setActive(false);
        auto& fx = s.createObject("ParticleActivate").addComponent<ParticleActivate>();
        // Pairs each field's address with the template's name, so both templates are built and
        // assigned by the same code.
        for (auto [field, name] :
             {std::pair{&fx.Particles, "Particles"}, {&fx.Finishparticle1, "Finishparticle1"}}) {
            GameObject& t = holder.addChild(name);
            t.addComponent<ParticleSystem>().playOnAwake = true;
            t.addComponent<ParticleDestroy>();
            *field = t;
        }
    }

    // The two counts are separate so that a test can ask for more checkpoints than the list holds.
    void level(int gateCount, int checkpointCount) {
        gates.clear();
        loadScene("CarrerMode", [&](Scene& s) {
            ground(s);
            effects(s);
            truckObject = &truck(s);
            checkpoint = &truckObject->addComponent<CheckPoint>();
            sound = &truckObject->addComponent<AudioSource>();
            checkpoint->Coinsound = sound;
            GameObject& content = s.createObject("levels0");
            data = &content.addComponent<Leveldata>();
            data->CheckpointCount = checkpointCount;
            for (int i = 0; i < gateCount; ++i) {
                // Gates stand at z = 40, 80, 120 and so on, straight ahead of the truck.
                gates.push_back(&gate(content, "Checkpoints" + std::to_string(i), "Checkpoint",
                                      {0, 0, 40.0f * (i + 1)}));
                // All gates start hidden, so the one that shownGate() finds was shown by the
                // level's own code.
                gates.back()->setActive(false);
                data->Checkpoints.emplace_back(*gates.back());
            }
            GameObject& ui = s.createObject("UI");
            auto& coins = ui.addChild("Coincollection").addComponent<Coincollection>();
            coinsText = &ui.addChild("Coinstext").addComponent<Text>();
            coins.Coinstext = coinsText;
            GameObject& pop = ui.addChild("Coinsanim");
            pop.addComponent<CoinsOff>();
            // Hidden at first, so that seeing it later means a checkpoint showed it.
            pop.setActive(false);
            checkpoint->Coinsanim = pop;
            GameObject& camera = s.createObject("maincamera");
            // The arrow hangs under the main camera, so it moves with the camera and is hidden
            // with it at the finish.
            GameObject& arrow = camera.addChild("Arrow");
            arrow.transform().setLocalPosition({0, 3, 0});
            arrow.addComponent<PointAtNextTarget>();
            checkpoint->Arrow = arrow;
            checkpoint->maincamera = camera;
            GameObject& finishCamera = s.createObject("CameraRotate");
            finishCamera.setActive(false);
            checkpoint->CameraRotate = finishCamera;
        });
        // One frame lets the components start, which shows the first gate before a test looks.
        frames(1);
    }
    // Counts only objects without a parent, which leaves out the templates of the same name under
    // their holder.
    int spawned(const char* name) const {
        int n = 0;
        engine->forEachObject([&](GameObject& go) { n += go.name() == name && !go.parent(); },
                              false);
        return n;
    }
    // Returns the index of the shown gate, -1 for none and -2 for several; once it is -2 it stays
    // so, since only -1 can be replaced by an index.
    int shownGate() const {
        int found = -1;
        for (int i = 0; i < int(gates.size()); ++i)
            if (gates[i]->activeSelf()) found = found == -1 ? i : -2;
        return found;
    }
};

TEST_F(CheckpointTest, AChainEndsAtItsCountWithCoinsAndTheFinish) {
    // Two lengths show that the end follows CheckpointCount and not a fixed number of gates.
    for (int count : {2, 3}) {
        SCOPED_TRACE(count);
        store->setInt("Selecttheme", 1);
        level(count, count);
        EXPECT_EQ(shownGate(), 0);
        for (int i = 0; i < count; ++i) {
            EXPECT_FALSE(frozen(*truckObject));
            driveInto(*truckObject, *gates[i]);
            // The count goes 1, 2, and back to 0 at the last gate, so a chain of three reads 1, 2,
            // 0.
            EXPECT_EQ(checkpoint->countplus, i + 1 == count ? 0 : i + 1);
            EXPECT_EQ(coinsText->text, std::to_string(100 * (i + 1)));
            EXPECT_EQ(sound->playCount(), i + 1);
            // A copy may carry the template's plain name or one with "(Clone)", so both are added
            // up. None has expired yet, so there is one for each gate.
            EXPECT_EQ(spawned("Particles(Clone)") + spawned("Particles"), i + 1);
        }
        EXPECT_EQ(store->getInt("Levelcoins"), 100 * count);
        EXPECT_EQ(LevelTargetmanager::TargetsFinished, count); // career: each counts as a target
        EXPECT_TRUE(log.contains("levelWin....."));
        EXPECT_TRUE(frozen(*truckObject));
        // The body must have lost its speed as well, not only be held in place.
        EXPECT_EQ(truckObject->getComponent<RigidBody>()->velocity(), glm::vec3(0.0f));
        EXPECT_EQ(shownGate(), 0); // the first checkpoint shows again until the scene changes
        EXPECT_TRUE(engine->findIncludingHidden("CameraRotate")->activeSelf());
        EXPECT_FALSE(engine->findIncludingHidden("maincamera")->activeSelf());
        EXPECT_EQ(spawned("Finishparticle1") + spawned("Finishparticle1(Clone)"), 1);
        // The two waits bracket a delay of about 2.5 s: still in the level after 2.4 s, in the
        // next scene after 2.55 s.
        simulate(2.4);
        EXPECT_EQ(sceneName(), "CarrerMode");
        simulate(0.15);
        EXPECT_EQ(sceneName(), "Win");
        // This counter is static and survives the scene, so the next round and the next test would
        // start too high without the reset.
        LevelTargetmanager::TargetsFinished = 0;
    }
}

TEST_F(CheckpointTest, TheTruckReallyDrivesThroughTheChain) {
    level(2, 2);
    // Only the throttle is set, so the triggers must fire from real movement through the gates at
    // 40 and 80 m, without the help of driveInto().
    truckObject->getComponent<Truck>()->input.throttle = 1;
    // Long enough to cover 80 m from rest; one second later the wait after the finish must be over
    // too.
    simulate(12.0);
    EXPECT_TRUE(log.contains("levelWin....."));
    EXPECT_EQ(store->getInt("Levelcoins"), 200);
    simulate(1.0);
    EXPECT_EQ(sceneName(), "Win");
}

TEST_F(CheckpointTest, OutsideTheCareerCheckpointsAreNoTargets) {
    // The chain test stores 1 for the career; with 2 the same gate must leave the target count
    // alone.
    store->setInt("Selecttheme", 2);
    level(3, 3);
    driveInto(*truckObject, *gates[0]);
    EXPECT_EQ(LevelTargetmanager::TargetsFinished, 0);
}

TEST_F(CheckpointTest, EffectsComeAndGo) {
    level(3, 3);
    driveInto(*truckObject, *gates[0]);
    GameObject* pop = engine->findIncludingHidden("Coinsanim");
    EXPECT_TRUE(pop->activeSelf());
    simulate(0.8);
    EXPECT_FALSE(pop->activeSelf()); // shown for at most 0.75 s
    EXPECT_EQ(spawned("Particles"), 1);
    // 2.3 s in all since the gate, just past the effect's life of 2.2 s.
    simulate(1.5);
    EXPECT_EQ(spawned("Particles"), 0); // gone 2.2 s after it appeared
}

TEST_F(CheckpointTest, TheArrowPointsAtTheNextCheckpoint) {
    level(3, 3);
    driveInto(*truckObject, *gates[0]);
    // The arrow turns in its own update, so it needs a frame after the next gate is shown.
    frames(1);
    GameObject* arrow = engine->find("Arrow");
    glm::vec3 to = glm::normalize(gates[1]->transform().position() - arrow->transform().position());
    // The dot product of two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(arrow->transform().forward(), to), 1.0f, 1e-4f);
    glm::quat before = arrow->transform().rotation();
    for (auto* g : gates)
        g->setActive(false);
    // Two frames in which the arrow could turn, with no gate left to aim at.
    frames(2);
    EXPECT_EQ(arrow->transform().rotation(), before); // nothing to point at: it keeps its heading
}

TEST_F(CheckpointTest, ACountPastTheListNeverFinishes) {
    // Three checkpoints are asked for but the list holds two. After the second gate the count is
    // 2, still short of 3, so the level looks for element 2 and finds none.
    level(2, 3);
    driveInto(*truckObject, *gates[0]);
    driveInto(*truckObject, *gates[1]);
    EXPECT_TRUE(
        log.contains("Leveldata: Checkpoints has no element 2 (it holds 2); the step is skipped."));
    EXPECT_FALSE(log.contains("levelWin....."));
    // The second gate was hidden when it was passed and no other took its place.
    EXPECT_EQ(shownGate(), -1);
}

TEST_F(CheckpointTest, FreeRoamOnlyCollects) {
    FreeModeCheckpoints* collect = nullptr;
    std::vector<GameObject*> points;
    loadScene("FreeMode", [&](Scene& s) {
        ground(s);
        effects(s);
        GameObject& t = truck(s);
        // This truck carries FreeModeCheckpoints and not CheckPoint, so there is no chain, count
        // or finish.
        collect = &t.addComponent<FreeModeCheckpoints>();
        collect->Coinsound = t.addComponent<AudioSource>();
        truckObject = &t;
        GameObject& content = s.createObject("Checkpoints");
        for (int i = 0; i < 3; ++i)
            points.push_back(&gate(content, "Checkpoint" + std::to_string(i), "Checkpoint",
                                   {0, 0, 40.0f * (i + 1)}));
    });
    // The middle gate is taken first, since there is no order to keep: it alone disappears and the
    // first stays.
    driveInto(*truckObject, *points[1]);
    EXPECT_FALSE(points[1]->activeSelf());
    EXPECT_TRUE(points[0]->activeSelf());
    EXPECT_EQ(collect->Coinsound->playCount(), 1);
    EXPECT_EQ(spawned("Particles"), 1);
    // The key must not exist at all, which is stricter than holding zero coins.
    EXPECT_FALSE(store->hasKey("Levelcoins"));
    EXPECT_FALSE(frozen(*truckObject));
}

TEST_F(CheckpointTest, ADestinationEndsTheLevelHalfASecondLater) {
    GameObject *point = nullptr, *other = nullptr, *goal = nullptr;
    loadScene("MainLevel", [&](Scene& s) {
        ground(s);
        truckObject = &truck(s);
        truckObject->addComponent<CheckCollection>();
        GameObject& content = s.createObject("Levels0");
        point = &gate(content, "Checkpoint", "Checkpoint", {0, 0, 40});
        other = &gate(content, "Checkpoint1", "Checkpoint1", {0, 0, 80});
        // A trigger without a known tag, to show that it is logged but left in the scene.
        gate(content, "Rock", "Untagged", {0, 0, 120});
        goal = &gate(content, "Destination", "Destination", {0, 0, 160});
    });
    driveInto(*truckObject, *point);
    driveInto(*truckObject, *other);
    driveInto(*truckObject, *engine->find("Rock"));
    EXPECT_TRUE(log.contains("trigger name=Checkpoint"));
    EXPECT_TRUE(log.contains("trigger name=Checkpoint1"));
    // The message carries the tag and not the object's name, so Rock appears as Untagged.
    EXPECT_TRUE(log.contains("trigger name=Untagged"));
    // The search includes hidden objects, so finding nothing means the gate was destroyed and not
    // merely hidden.
    EXPECT_EQ(engine->findIncludingHidden("Checkpoint"), nullptr);
    EXPECT_EQ(engine->findIncludingHidden("Checkpoint1"), nullptr);
    EXPECT_NE(engine->findIncludingHidden("Rock"), nullptr);

    truckObject->transform().setPosition(goal->transform().position() - glm::vec3(0, 2, 0));
    // A few frames let the trigger fire and the destroyed goal disappear.
    frames(3);
    EXPECT_TRUE(log.contains("Level Complete"));
    EXPECT_EQ(engine->findIncludingHidden("Destination"), nullptr);
    // Unlike the end of a checkpoint chain, a destination leaves the truck free to move during the
    // wait.
    EXPECT_FALSE(frozen(*truckObject));
    // The waits bracket the half second: no change after 0.4 s, the new scene after 0.55 s.
    simulate(0.4);
    EXPECT_EQ(sceneName(), "MainLevel");
    simulate(0.15);
    EXPECT_EQ(sceneName(), "Win");
}

TEST_F(CheckpointTest, TriggerEffectsReactToTheTruckOnly) {
    GameObject *spark = nullptr, *flare = nullptr, *smoke = nullptr, *crate = nullptr;
    loadScene("CarrerMode", [&](Scene& s) {
        ground(s);
        truckObject = &truck(s);
        // Built by the same helper as the truck and then stripped of its tag, so it can enter the
        // triggers but must not set them off.
        crate = &truck(s, "Crate", {30, 0, 0});
        crate->setTag("Untagged");
        GameObject& content = s.createObject("levels0");
        auto& burst =
            gate(content, "Gate", "Untagged", {0, 0, 40}).addComponent<CheckPointParticles>();
        spark = &content.addChild("spark");
        spark->setActive(false);
        burst.particle1 = spark;
        auto& finish = gate(content, "FinishLine", "Untagged", {0, 0, 80})
                           .addComponent<ParticleEffectActive>();
        flare = &content.addChild("flare");
        smoke = &content.addChild("smoke");
        flare->setActive(false);
        smoke->setActive(false);
        finish.particle1 = flare;
        finish.particle2 = smoke;
    });
    frames(1);
    // The crate goes first, while the effects are still hidden; after the truck has passed, a
    // wrong reaction could no longer be seen.
    driveInto(*crate, *engine->find("Gate"));
    driveInto(*crate, *engine->find("FinishLine"));
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_FALSE(flare->activeSelf());
    driveInto(*truckObject, *engine->find("Gate"));
    EXPECT_TRUE(spark->activeSelf());
    driveInto(*truckObject, *engine->find("FinishLine"));
    EXPECT_TRUE(flare->activeSelf());
    EXPECT_TRUE(smoke->activeSelf());
    // The finish line also stops the truck, besides showing both of its effects.
    EXPECT_TRUE(frozen(*truckObject));
}

} // namespace
} // namespace mh::test
