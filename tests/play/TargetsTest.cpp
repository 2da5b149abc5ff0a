/*
 * Builds small levels of trigger gates, puts or drives a truck into them, and checks how hits are
 * counted, how the next target appears and how a finish is reported. Each test stores its level
 * numbers before building the scene, because the counter text and the unlocking depend on them. It
 * then moves the truck and reads the outcome from the shared static count, the on-screen text, the
 * log and the active scene's name. The pointers a fixture keeps belong to the scene it built last.
 */
#include "PlayFixture.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/Minimap.h"
#include "play/LevelFinishTag.h"
#include "play/LevelTargets.h"
#include "play/ParticleEffectActive.h"
#include "play/Playerhittarget.h"
#include "play/destinationpoint.h"

#include <climits>
#include <gtest/gtest.h>

namespace mh::test {
namespace {

class TargetsTest : public PlayFixture {
protected:
    LevelTargetmanager* counter = nullptr;
    Text* counterText = nullptr;
    GameObject* truckObject = nullptr;
    std::vector<GameObject*> targets;

    /// A chain of ten targets along +z with a minimap marking them; `firstTag` is "Target1" or
    /// "Target", the truck carries the matching hit behaviour.
    void chain(const std::string& firstTag, bool delayed, int missing = 0) {
        // The table test builds the chain many times in one test; without this, targets[0] would
        // still point at a gate from the first scene.
        targets.clear();
        loadScene("CarrerMode", [&](Scene& s) {
            ground(s);
            truckObject = &truck(s);
            if (delayed)
                truckObject->addComponent<Playerhittarget>();
            else
                truckObject->addComponent<destinationpoint>();
            GameObject& ui = s.createObject("UI");
            counter = &ui.addChild("LevelTargetmanager").addComponent<LevelTargetmanager>();
            counter->LevelTarget = 7;
            counterText = &ui.addChild("CounterText").addComponent<Text>();
            counter->CounterText = counterText;
            GameObject& content = s.createObject("levels0");
            auto& rest = content.addComponent<LevelTargets>();
            auto& map = ui.addChild("Minimap").addComponent<Minimap>();
            for (int n = 1; n <= 10; ++n) {
                std::string tag = n == 1 ? firstTag : "Target" + std::to_string(n);
                targets.push_back(
                    &gate(content, "Target" + std::to_string(n), tag, {0, 0, 40.0f * n}));
                map.marked.emplace_back(*targets.back());
                // The first gate has no field to fill. A `missing` of 3 still builds and marks
                // Target3 but leaves its field empty, while the default 0 matches no gate and
                // wires all nine.
                if (n >= 2 && n != missing) *fieldOf(rest, n) = *targets.back();
            }
        });
        frames(1);
    }
    // Valid for n from 2 to 10 only: Target2 sits at index 0 and Target10 at index 8. The array is
    // local, but the returned pointer leads into `t` and lives as long as it does.
    static Ref<GameObject>* fieldOf(LevelTargets& t, int n) {
        Ref<GameObject>* fields[] = {&t.Target2, &t.Target3, &t.Target4, &t.Target5, &t.Target6,
                                     &t.Target7, &t.Target8, &t.Target9, &t.Target10};
        return fields[n - 2];
    }
    int icons() const {
        int n = 0;
        engine->forEachObject([&](GameObject& go) { n += go.name() == Minimap::kIconName; }, false);
        return n;
    }
    // Looks among hidden objects too, so false means the target is gone and not merely waiting its
    // turn. Both this and shown() search by object name, which stays "Target1" even when the first
    // gate's tag is "Target".
    bool alive(int n) const {
        return engine->findIncludingHidden("Target" + std::to_string(n)) != nullptr;
    }
    bool shown(int n) const { return engine->find("Target" + std::to_string(n)) != nullptr; }
};

TEST_F(TargetsTest, TheCounterTakesTheLevelsTargetCount) {
    const std::pair<int, const char*> table[] = {
        {1, "0/2"},  {2, "0/4"},  {3, "0/4"},  {4, "0/5"},  {5, "0/6"}, {6, "0/6"}, {7, "0/7"},
        {13, "0/7"}, {14, "0/6"}, {15, "0/7"}, {20, "0/7"}, {0, "0/7"}, {-2, "0/7"}};
    for (auto [level, text] : table) {
        SCOPED_TRACE(level);
        store->setInt("CarrerModeCurrentLevel", level);
        // The count is static and outlives a scene, so the "0/" in each expected text holds only
        // if starting a level resets it.
        LevelTargetmanager::TargetsFinished = 5; // left over from an earlier level
        chain("Target1", false);
        EXPECT_EQ(counterText->text, text);
        // The "%d" is literal text in the logged line, with the number appended: level 3 gives
        // "current level... %d3".
        EXPECT_TRUE(log.contains("current level... %d" + std::to_string(level)));
    }
}

TEST_F(TargetsTest, AnImmediateHitCountsRemovesAndRevealsTheNext) {
    store->setInt("CarrerModeCurrentLevel", 1);
    chain("Target1", false);
    EXPECT_TRUE(shown(1));
    for (int n = 2; n <= 10; ++n)
        EXPECT_FALSE(shown(n));
    // Hidden targets have icons as well: ten are marked while only the first is shown.
    EXPECT_EQ(icons(), 10);

    driveInto(*truckObject, *targets[0]);
    EXPECT_EQ(LevelTargetmanager::TargetsFinished, 1); // at once
    EXPECT_TRUE(log.contains("Targethitt...Target1"));
    frames(1);
    EXPECT_FALSE(alive(1));
    EXPECT_EQ(icons(), 9);
    EXPECT_TRUE(shown(2));
    EXPECT_EQ(counterText->text, "1/2");

    // The order matters, since each hit reveals the gate that the next pass enters.
    for (int n = 2; n <= 10; ++n)
        driveInto(*truckObject, *targets[n - 1]);
    frames(1);
    EXPECT_EQ(LevelTargetmanager::TargetsFinished, 10);
    EXPECT_EQ(counterText->text, "10/2"); // nothing caps it
    EXPECT_EQ(icons(), 0);
    EXPECT_EQ(log.count("Targethitt...Target1"), 1); // only the first hit is logged
}

TEST_F(TargetsTest, ADelayedHitCountsATenthOfASecondLater) {
    chain("Target", true);
    driveInto(*truckObject, *targets[0]); // 0.05 s of steps
    EXPECT_EQ(LevelTargetmanager::TargetsFinished, 0);
    EXPECT_TRUE(log.contains("Targethitt...Target"));
    EXPECT_FALSE(alive(1));
    EXPECT_TRUE(shown(2));
    // With the 0.05 s already run by driveInto, this makes 0.15 s, which is past the tenth of a
    // second.
    simulate(0.1);
    EXPECT_EQ(LevelTargetmanager::TargetsFinished, 1);
}

TEST_F(TargetsTest, EachVariantIgnoresTheOthersFirstTag) {
    // The tags are swapped on purpose: the immediate behaviour gets "Target" and the delayed one
    // "Target1". Spelling out the first pair gives the list its element type, so the second can be
    // plain braces.
    for (auto [firstTag, delayed] : {std::pair{"Target", false}, {"Target1", true}}) {
        SCOPED_TRACE(firstTag);
        chain(firstTag, delayed);
        driveInto(*truckObject, *targets[0]);
        // Longer than the delayed variant's wait, so a count of 0 means the hit was ignored and is
        // not still pending.
        simulate(0.2);
        EXPECT_EQ(LevelTargetmanager::TargetsFinished, 0);
        EXPECT_TRUE(alive(1));
        EXPECT_FALSE(shown(2));
    }
}

TEST_F(TargetsTest, AMissingNextTargetIsSkippedButTheHitCounts) {
    chain("Target1", false, 3);
    // Hiding it by hand first means that shown(3) could be true at the end only if the second hit
    // had revealed it.
    targets[2]->setActive(false); // the scene's Target3 is not wired into the chain
    driveInto(*truckObject, *targets[0]);
    driveInto(*truckObject, *targets[1]);
    EXPECT_EQ(LevelTargetmanager::TargetsFinished, 2);
    EXPECT_FALSE(shown(3));
}

/// A finish 50 m ahead of the truck, with its win and its freeze.
class FinishTest : public PlayFixture {
protected:
    GameObject *truckObject = nullptr, *finish = nullptr, *flare = nullptr;
    void level(const char* truckTag = "Vehicle") {
        loadScene("CarrerMode", [&](Scene& s) {
            ground(s);
            truckObject = &truck(s);
            // Replaces the "Vehicle" tag set by the builder, so a test can send in a truck that is
            // not the player's.
            truckObject->setTag(truckTag);
            finish = &gate(s.createObject("levels0"), "Finish", "Finish", {0, 0, 50});
            finish->addComponent<LevelFinishTag>();
            auto& effects = finish->addComponent<ParticleEffectActive>();
            flare = &finish->addChild("flare");
            // Starts hidden, so finding it active later would mean the finish had set off its
            // effect.
            flare->setActive(false);
            effects.particle1 = *flare;
        });
        frames(1);
    }
    /// Full throttle straight ahead until the scene changes or `seconds` have gone.
    void driveOn(double seconds) {
        truckObject->getComponent<Truck>()->input.throttle = 1;
        // Ten seconds is at most 600 frames. The scene name is checked before each one, so driving
        // ends as soon as a win loads another scene.
        for (int i = 0; i < int(seconds * 60) && sceneName() == "CarrerMode"; ++i)
            frames(1);
    }
};

TEST_F(FinishTest, ThePlayersTruckFinishesOnceByWhicheverPartArrivesFirst) {
    // A box riding at the truck's tail, as a sensor once was: the nose gets there first, and
    // the tail arriving after must not make a second arrival.
    level();
    GameObject& tail = truckObject->addChild("Tail");
    tail.setTag("Player");
    auto& box = tail.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.center = {0, 1, -4};
    driveOn(10);
    EXPECT_EQ(sceneName(), "Win");
    // This line is logged on arrival, so a count of exactly 1 shows that the tail did not finish
    // the level again.
    EXPECT_EQ(log.count("-------current level=0"), 1);
}

TEST_F(FinishTest, AnotherTruckNeitherFinishesNorIsFrozen) {
    level("AI");
    driveOn(10);
    EXPECT_EQ(sceneName(), "CarrerMode");
    // The gate is 2 m deep around z = 50, so it spans 49 to 51; beyond 60 the truck has passed
    // right through it and did not just stop short.
    EXPECT_GT(truckObject->transform().position().z, 60.0f); // it drove on through
    EXPECT_FALSE(frozen(*truckObject));
    EXPECT_FALSE(flare->activeSelf());
    EXPECT_FALSE(log.contains("-------current level=0"));
}

TEST_F(FinishTest, UnlockingFollowsTheStoredLevels) {
    struct Case {
        std::optional<int> current, unlocked;
        int stored;
        std::vector<std::string> lines;
    };
    // A missing current level reads as 0 and leaves 4 unlocked as it was. Level 5 with 4 unlocked
    // stores 5 + 1 = 6. INT_MAX has no next level that fits in an int, and the stored 3 stays.
    const Case cases[] = {
        {std::nullopt,
         4,
         4,
         {"-------current level=0", "-------Unlocked Levels=4", "-------Unlocked Levels=4"}},
        {std::nullopt, std::nullopt, 1, {"-------current level=0", "-------Unlocked Levels=1"}},
        {5,
         4,
         6,
         {"-------current level=5", "-------Unlocked Levels=4", "-------Unlocked Levels=6"}},
        {INT_MAX, 3, 3, {"-------current level=2147483647", "-------Unlocked Levels=3"}},
    };
    for (const Case& c : cases) {
        // Store and log are emptied for each case; otherwise an absent key would keep the previous
        // case's value, and an old line could satisfy log.contains.
        store->deleteAll();
        log.clear();
        if (c.current) store->setInt("CurrentLevel", *c.current);
        if (c.unlocked) store->setInt("TotalLevelsUnlocked", *c.unlocked);
        level(); // on start a fresh install gets 1 unlocked
        driveInto(*truckObject, *finish);
        EXPECT_EQ(store->getInt("TotalLevelsUnlocked"), c.stored);
        for (auto& line : c.lines)
            EXPECT_TRUE(log.contains(line)) << line;
        EXPECT_EQ(sceneName(), "Win");
    }
}

} // namespace
} // namespace mh::test
