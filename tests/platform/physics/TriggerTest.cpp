/*
 * Plays small physics scenes and checks which pairs of objects raise a trigger enter, on which
 * side and how often. A scene is built inside loadScene, objects worth watching get a recorder,
 * simulate runs the physics, and the recorders' shared list is compared with the expected entries.
 * An entry reads receiver, arrow, other object, so one meeting gives two entries when both sides
 * are recorded. The last test uses a handler of its own to change the scene from inside the
 * callback.
 */
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

// Brings a hidden child into a simulation that is already running, so its collider has to join a
// body in motion instead of being built with the scene.
class ShowsSensorLater : public Behaviour {
    MH_COMPONENT(ShowsSensorLater)
    int steps = 0;
    void fixedUpdate() override {
        // Testing for exactly ten makes this act on a single step, however long the scene runs. A
        // child called Sensor must exist by then.
        if (++steps == 10) gameObject().findChild("Sensor")->setActive(true);
    }
};

/// A trigger volume a little larger than the crate it rides on.
GameObject& sensorOn(GameObject& crate) {
    // The sensor gets no RigidBody of its own, so it moves with the crate's. A crate resting at y
    // 0.5 has its underside at 0, while the 1.2 m volume reaches down to 0.5 - 0.6 = -0.1 and so
    // overlaps the ground.
    GameObject& sensor = crate.addChild("Sensor");
    auto& c = sensor.addComponent<BoxCollider>();
    c.isTrigger = true;
    c.size = {1.2f, 1.2f, 1.2f};
    return sensor;
}

class TriggerTest : public EngineFixture {
public:
    std::vector<std::string> enters;
    // The recorders keep a pointer to the fixture's list, so the entries of different objects land
    // in one list in the order they were raised.
    void record(GameObject& go) { go.addComponent<EnterRecorder>().out = &enters; }
};

TEST_F(TriggerTest, ABodyFallingThroughAVolumeEntersOnceOnBothObjects) {
    GameObject* crate = nullptr;
    loadScene("S", [&](Scene& s) {
        ground(s);
        record(triggerBox(s, "Gate", {0, 3, 0}, {4, 2, 4}));
        crate = &box(s, "Crate", {0, 6, 0});
        crate->setTag("Vehicle");
        record(*crate);
    });
    simulate(3.0);
    // Compared unsorted: the volume hears of the meeting before the body does, and a second enter
    // on either side would make the list too long.
    EXPECT_EQ(enters, (std::vector<std::string>{"Gate<-Crate", "Crate<-Gate"}));
    // A trigger has no surface: the crate went through it to the ground.
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(engine->findWithTag("Vehicle"), crate);
}

TEST_F(TriggerTest, WhichMeetingsRaiseEnters) {
    // The build functions capture nothing and reach the recorder through the fixture they are
    // given. The text in what serves as both scene name and failure label.
    struct Case {
        const char* what;
        std::function<void(Scene&, TriggerTest&)> build;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"two things that never move",
         [](Scene& s, TriggerTest& t) {
             // Both sit at the origin and overlap, so the empty list cannot be put down to
             // distance.
             t.record(triggerBox(s, "Gate", {0, 0, 0}, {4, 4, 4}));
             t.record(box(s, "Wall", {0, 0, 0}, glm::vec3(1.0f), false));
         },
         {}},
        {"a body resting inside from the start",
         [](Scene& s, TriggerTest& t) {
             ground(s);
             t.record(triggerBox(s, "Gate", {0, 1, 0}, {4, 4, 4}));
             t.record(box(s, "Crate", {0, 0.5f, 0}));
         },
         {"Gate<-Crate", "Crate<-Gate"}},
        {"a body of two colliders enters once",
         [](Scene& s, TriggerTest& t) {
             ground(s);
             t.record(triggerBox(s, "Gate", {0, 1, 0}, {4, 4, 4}));
             GameObject& crate = box(s, "Crate", {0, 0.5f, 0});
             // The sphere sits half a metre above the crate's centre, also inside the gate. Two
             // shapes of one body meet the volume, yet each side may report only one enter.
             crate.addComponent<SphereCollider>().center = {0, 0.5f, 0};
             t.record(crate);
         },
         {"Gate<-Crate", "Crate<-Gate"}},
        {"a frozen body still enters",
         [](Scene& s, TriggerTest& t) {
             t.record(triggerBox(s, "Gate", {0, 5, 0}, {4, 4, 4}));
             GameObject& crate = box(s, "Crate", {0, 5, 0});
             // Kinematic bodies ignore gravity, so the crate stays at the gate's centre with no
             // ground below it. The overlap exists from the first step and no movement brings it
             // about.
             crate.getComponent<RigidBody>()->isKinematic = true;
             t.record(crate);
         },
         {"Gate<-Crate", "Crate<-Gate"}},
        {"a volume moving with a body meets static things but not its own body",
         [](Scene& s, TriggerTest& t) {
             t.record(ground(s));
             GameObject& crate = box(s, "Crate", {0, 0.5f, 0});
             GameObject& sensor = sensorOn(crate);
             t.record(sensor);
             // Recorded to show that it stays silent: the expected list has no Crate entry,
             // neither for the sensor on its own body nor for its solid contact with the ground.
             t.record(crate);
         },
         {"Sensor<-Ground", "Ground<-Sensor"}},
        {"a volume shown on a moving body rides with it",
         [](Scene& s, TriggerTest& t) {
             t.record(ground(s));
             GameObject& crate = box(s, "Crate", {0, 4, 0});
             GameObject& sensor = sensorOn(crate);
             // Hidden at y 4, where its underside would be at 3.4. It can meet the ground only if,
             // once shown, it follows the falling crate down.
             sensor.setActive(false);
             t.record(sensor);
             // Shown once the crate falls: built on its own then, riding on the body.
             crate.addComponent<ShowsSensorLater>();
         },
         {"Sensor<-Ground", "Ground<-Sensor"}},
        {"a volume moving with a body meets a standing volume",
         [](Scene& s, TriggerTest& t) {
             ground(s);
             t.record(triggerBox(s, "Finish", {0, 1, 0}, {4, 4, 4}));
             GameObject& crate = box(s, "Crate", {0, 0.5f, 0});
             GameObject& sensor = crate.addChild("Player");
             auto& c = sensor.addComponent<BoxCollider>();
             c.isTrigger = true;
             // Small enough to stay inside the crate: centred at 0.5 it spans 0.25 to 0.75 and
             // does not touch the ground, so the standing volume is all it meets.
             c.size = {0.5f, 0.5f, 0.5f};
             // The crate itself has no recorder, which is why Finish reports Crate but no entry
             // comes back from Crate.
             t.record(sensor);
         },
         {"Finish<-Crate", "Finish<-Player", "Player<-Finish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list belongs to the fixture and outlives a scene, so entries of the previous case
        // would otherwise count towards this one.
        enters.clear();
        loadScene(c.what, [&](Scene& s) { c.build(s, *this); });
        simulate(1.0);
        // Sorting both sides leaves the order of callbacks open but still catches a missing, extra
        // or repeated entry.
        auto sorted = [](std::vector<std::string> v) {
            std::sort(v.begin(), v.end());
            return v;
        };
        EXPECT_EQ(sorted(enters), sorted(c.expected));
    }
}

TEST_F(TriggerTest, LeavingAndComingBackEntersAgain) {
    GameObject* crate = nullptr;
    GameObject* gate = nullptr;
    loadScene("S", [&](Scene& s) {
        gate = &triggerBox(s, "Gate", {0, 0, 0}, {2, 2, 2});
        // Only the gate is recorded, so each meeting adds exactly one entry and the size of the
        // list counts the enters.
        record(*gate);
        crate = &box(s, "Crate", {0, 0, 0});
        // Without gravity the crate stays where it is put, and only the moves below separate the
        // two.
        crate->getComponent<RigidBody>()->useGravity = false;
    });
    simulate(0.1);
    EXPECT_EQ(enters.size(), 1u);
    simulate(0.5);
    EXPECT_EQ(enters.size(), 1u); // staying inside is one enter

    crate->transform().setPosition({10, 0, 0});
    // Physics has to step while the crate is away. With both moves made before a step, the crate
    // would seem never to have left.
    simulate(0.1);
    crate->transform().setPosition({0, 0, 0});
    simulate(0.1);
    EXPECT_EQ(enters.size(), 2u);

    // A volume hidden and shown again with the body inside meets it anew.
    gate->setActive(false);
    simulate(0.1);
    gate->setActive(true);
    simulate(0.1);
    EXPECT_EQ(enters.size(), 3u);
}

class Collect : public Behaviour {
    MH_COMPONENT(Collect)
    int hits = 0;
    void onTriggerEnter(GameObject& other) override {
        // Counted before anything is changed. Hiding the coin leaves it alive, so its name can
        // still be read by the next test; destroying the flag comes last because other must not be
        // touched afterwards.
        ++hits;
        if (other.name() == "Coin") other.setActive(false);
        if (other.name() == "Flag") Engine::current().destroyImmediate(other);
    }
};

TEST_F(TriggerTest, AHandlerMayHideOrDestroyWhatItMet) {
    Collect* collect = nullptr;
    loadScene("S", [&](Scene& s) {
        // Both volumes overlap the crate from the start, so one meeting is still to be reported
        // when the handler hides or destroys the other object. Two hits mean that neither was lost
        // or repeated.
        triggerBox(s, "Coin", {0, 0, 0}, {2, 2, 2});
        triggerBox(s, "Flag", {0, 0, 0}, {2, 2, 2});
        GameObject& crate = box(s, "Crate", {0, 0, 0});
        crate.getComponent<RigidBody>()->useGravity = false;
        collect = &crate.addComponent<Collect>();
    });
    simulate(0.5);
    EXPECT_EQ(collect->hits, 2);
    // The lookup includes hidden objects, so null means the flag is gone, while the coin is still
    // found but inactive.
    EXPECT_EQ(engine->findIncludingHidden("Flag"), nullptr);
    EXPECT_FALSE(engine->findIncludingHidden("Coin")->activeSelf());
}

} // namespace
} // namespace mh::test
