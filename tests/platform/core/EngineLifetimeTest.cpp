/*
 * Checks that the engine keeps objects alive while their own hooks are running, even when a hook
 * asks for immediate destruction or an immediate scene load. Small components make such requests
 * from update or from a trigger, and the tests then look at what is left. A request made inside a
 * hook is put off until pending changes are applied, normally at the end of the frame. The last
 * test covers hidden objects, which are skipped but kept.
 */
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace mh::test {
namespace {

/// Does in Update what a careless handler might: load a scene or destroy its own object at
/// once, then goes on using itself.
class Hasty : public Behaviour {
    MH_COMPONENT(Hasty)
    enum class Act { LoadNow, DestroySelfNow } act = Act::LoadNow;
    // Written after the request returns, so the component must still exist at that point.
    int afterwards = 0;
    void update() override {
        if (act == Act::LoadNow)
            Engine::current().loadSceneNow("Next");
        else
            Engine::current().destroyImmediate(gameObject());
        ++afterwards; // freed memory here, had the engine obeyed
    }
};

/// On the trigger's side: the first destroys what entered at once, the second looks at it.
class Remover : public Behaviour {
    MH_COMPONENT(Remover)
    void onTriggerEnter(GameObject& other) override { Engine::current().destroyImmediate(other); }
};
// Calls name() on the other object, so it has to be alive. The name is copied into the list and
// can be checked after the object is gone.
class Witness : public Behaviour {
    MH_COMPONENT(Witness)
    std::vector<std::string> seen;
    void onTriggerEnter(GameObject& other) override { seen.push_back(other.name()); }
};

class Counter : public Behaviour {
    MH_COMPONENT(Counter)
    int updates = 0;
    void update() override { ++updates; }
};

class EngineLifetimeTest : public EngineFixture {
protected:
    // Each comparison adds 0 or 1, which makes the sum the number of error lines.
    int errors() const {
        int n = 0;
        for (const LogLine& line : log.lines())
            n += line.level == LogLevel::Error;
        return n;
    }
};

TEST_F(EngineLifetimeTest, ImmediateLoadsAndDestroysFromInsideAHookWaitForTheFrameToEnd) {
    registry.add("Next", [](Scene& s) { s.createObject("next"); });
    for (Hasty::Act act : {Hasty::Act::LoadNow, Hasty::Act::DestroySelfNow}) {
        SCOPED_TRACE(static_cast<int>(act));
        Ref<Hasty> hasty;
        loadScene("S", [&](Scene& s) {
            hasty = &s.createObject("hasty").addComponent<Hasty>();
            hasty->act = act;
        });
        // Drops whatever loading the scene logged, so the single error counted below comes from
        // the one update in this frame.
        log.clear();
        frames(1);
        EXPECT_EQ(errors(), 1);
        // The handle empties itself when its component dies, so it can be tested safely here where
        // a raw pointer could not.
        EXPECT_FALSE(hasty); // gone once the frame was over
        if (act == Hasty::Act::LoadNow) {
            EXPECT_EQ(engine->activeSceneName(), "Next");
            EXPECT_TRUE(log.contains("Scene \"Next\" was asked to load at once from inside a hook; "
                                     "it loads when the frame ends."));
        } else {
            EXPECT_EQ(engine->findIncludingHidden("hasty"), nullptr);
            EXPECT_TRUE(log.contains("\"hasty\" was asked to be destroyed at once from inside a "
                                     "hook; it goes when the frame ends."));
        }
    }
}

TEST_F(EngineLifetimeTest, EveryTriggerHandlerSeesALiveOtherEvenIfAnEarlierOneDestroyedIt) {
    GameObject* gate = nullptr;
    GameObject* truck = nullptr;
    loadScene("S", [&](Scene& s) {
        gate = &s.createObject("gate");
        // The remover is added before the witness so that its handler runs first. The other way
        // round, the witness would see a live object whatever the engine did.
        gate->addComponent<Remover>();
        gate->addComponent<Witness>();
        truck = &s.createObject("truck");
    });
    frames(1);
    engine->dispatchTriggerEnter(*gate, *truck);
    EXPECT_EQ(gate->getComponent<Witness>()->seen, std::vector<std::string>{"truck"});
    // The trigger was dispatched outside a frame, so the delayed destruction is applied by hand.
    // The truck pointer must not be used after this call.
    engine->applyPendingChanges();
    EXPECT_EQ(engine->findIncludingHidden("truck"), nullptr);
}

TEST_F(EngineLifetimeTest, WalksSkipHiddenObjectsAndPickUpWhatIsShownLater) {
    Counter* counter = nullptr;
    GameObject* holder = nullptr;
    loadScene("S", [&](Scene& s) {
        holder = &s.createObject("holder");
        counter = &holder->addChild("counted").addComponent<Counter>();
    });
    frames(2);
    EXPECT_EQ(counter->updates, 2);
    // Hiding the parent stops updates of the child too. The component itself is kept, so its count
    // stays at 2 and goes on to 3 when shown again.
    holder->setActive(false);
    frames(3);
    EXPECT_EQ(counter->updates, 2);
    holder->setActive(true);
    frames(1);
    EXPECT_EQ(counter->updates, 3);
}

} // namespace
} // namespace mh::test
