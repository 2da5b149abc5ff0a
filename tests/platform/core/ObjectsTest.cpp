/*
 * Covers the object tree, the lookups over it, events and seeded random numbers. The scene tests
 * copy, hide, retag, move and destroy objects and check that references and cached lookups still
 * agree with the tree. The event tests change the listener list before, between and during calls.
 * Several tests read an allocation counter around a stretch of code to show that work repeated
 * each frame stays off the heap, so setup has to be finished before the first reading.
 */
#include "platform/core/AllocationCounter.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/core/ShownComponents.h"
#include "support/EngineFixture.h"

#include <array>

namespace mh::test {
namespace {

// Holds the kinds of reference a copy has to deal with: one into its own tree, one out of it, and
// a list that points back at the component itself.
class Pointer : public Behaviour {
    MH_COMPONENT(Pointer)
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    std::vector<Ref<Pointer>> list;
    int awakes = 0;
    void awake() override { ++awakes; }
};

using ObjectsTest = EngineFixture;

TEST_F(ObjectsTest, CopyRemapsReferencesInsideTheCopiedTreeOnly) {
    GameObject* tmpl = nullptr;
    GameObject* other = nullptr;
    loadScene("S", [&](Scene& s) {
        other = &s.createObject("other");
        tmpl = &s.createObject("template");
        auto& label = tmpl->addChild("label");
        auto& p = tmpl->addComponent<Pointer>();
        p.inside = &label;
        p.outside = other;
        p.list.push_back(&p);
        tmpl->setTag("Target");
    });
    GameObject& copy = engine->instantiate(*tmpl, {1, 2, 3}, glm::quat(1, 0, 0, 0));
    auto* p = copy.getComponent<Pointer>();
    ASSERT_NE(p, nullptr);
    // References to something inside the template now lead to the matching part of the copy, while
    // the outside one below still names the same object.
    EXPECT_EQ(p->inside.get(), copy.findChild("label"));
    EXPECT_EQ(p->outside.get(), other);
    EXPECT_EQ(p->list[0].get(), p);
    EXPECT_EQ(p->awakes, 2); // the template's count, copied, plus the copy's own awake
    EXPECT_EQ(copy.tag(), "Target");
    EXPECT_EQ(copy.transform().position(), glm::vec3(1, 2, 3));
    // Copying must leave the template's own references alone.
    EXPECT_EQ(tmpl->getComponent<Pointer>()->inside.get(), tmpl->findChild("label"));
}

TEST_F(ObjectsTest, LookupsSeeShownObjectsOnlyAndWorldTransformsCompose) {
    loadScene("S", [&](Scene& s) {
        auto& a = s.createObject("a");
        a.setTag("Vehicle");
        a.setActive(false);
        auto& b = s.createObject("b");
        b.setTag("Vehicle");
        b.transform().setLocalPosition({10, 0, 0});
        b.transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        b.transform().setLocalScale({2, 2, 2});
        b.addChild("c").transform().setLocalPosition({0, 0, 1});
    });
    EXPECT_EQ(engine->findWithTag("Vehicle")->name(), "b");
    EXPECT_EQ(engine->find("a"), nullptr);
    EXPECT_NE(engine->findIncludingHidden("a"), nullptr);
    auto* c = engine->find("c");
    ASSERT_NE(c, nullptr);
    // Scale, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (12,
    // 0, 0).
    glm::vec3 p = c->transform().position();
    EXPECT_NEAR(p.x, 12, 1e-4); // +z of a 90° yaw is +x, scaled by 2
    EXPECT_NEAR(p.z, 0, 1e-4);
    // This sets the world position, so the parent's transform has to be undone: the local position
    // becomes (0, 0, -5), which b's scale, turn and offset bring back to the origin.
    c->transform().setPosition({0, 0, 0});
    EXPECT_NEAR(glm::length(c->transform().position()), 0, 1e-4);
    // Leaving the parent keeps the world position. Had the local one been kept instead, c would
    // jump to (0, 0, -5).
    c->setParent(nullptr);
    EXPECT_NEAR(glm::length(c->transform().position()), 0, 1e-4);
    // The roots are a, b and now c; a counts although it is hidden.
    EXPECT_EQ(engine->activeScene().roots().size(), 3u);
}

TEST_F(ObjectsTest, AWalkWithAWideVisitorAllocatesNothing) {
    loadScene("S", [&](Scene& s) {
        s.createObject("a").addChild("b");
        s.createObject("c").setActive(false);
    });
    // Three references: more than a std::function keeps without the heap.
    std::array<GameObject*, 8> seen{};
    std::size_t count = 0, hidden = 0;
    AllocationCounter::countThisThread();
    const std::uint64_t before = AllocationCounter::count();
    engine->forEachObject([&seen, &count, &hidden](GameObject& go) {
        // The bound keeps the write inside the array even if the walk visits more objects than
        // expected, while the count still shows how many there were.
        if (count < seen.size()) seen[count] = &go;
        ++count;
        if (!go.activeSelf()) ++hidden;
    });
    EXPECT_EQ(AllocationCounter::count() - before, 0u);
    // Unlike the lookups by name and tag, this walk visits hidden objects too.
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(hidden, 1u);
    EXPECT_EQ(seen[1]->name(), "b") << "depth first";
}

TEST_F(ObjectsTest, LookupsKeptBetweenFramesFollowEveryChangeOfTheTree) {
    GameObject *a = nullptr, *b = nullptr;
    loadScene("S", [&](Scene& s) {
        a = &s.createObject("a");
        a->setTag("Vehicle");
        a->addComponent<Pointer>();
        b = &s.createObject("b");
        b->setTag("Vehicle");
        b->addComponent<Pointer>();
    });
    // Kept for the whole test, so each later call has to notice that the tree changed since the
    // previous one rather than return a stale list.
    ShownComponents<Pointer> pointers;
    auto first = [&] { return engine->findWithTag("Vehicle"); };
    auto shown = [&] { return pointers.of(*engine).size(); };
    EXPECT_EQ(first(), a);
    EXPECT_EQ(shown(), 2u);
    a->setActive(false);
    EXPECT_EQ(first(), b);
    EXPECT_EQ(shown(), 1u);
    // Shown again, a is first once more: the lookup goes by place in the tree, not by the time of
    // showing.
    a->setActive(true);
    EXPECT_EQ(first(), a);
    a->setTag("Untagged");
    EXPECT_EQ(first(), b);
    b->addComponent<Pointer>();
    // Components are counted, not objects: one on a and two on b. Losing its tag did not take a
    // off this list.
    EXPECT_EQ(shown(), 3u);
    engine->destroy(*b);
    frames(1);
    // With b destroyed and a no longer tagged, nothing matches, and the result must be null rather
    // than the old pointer.
    EXPECT_EQ(first(), nullptr);
    EXPECT_EQ(shown(), 1u);
    GameObject& c = engine->createObject("c");
    c.setTag("Vehicle");
    EXPECT_EQ(first(), &c);
}

TEST(EventTest, ListenersAddRemoveAndScopedConnections) {
    Event<int> e;
    int sum = 0;
    auto id = e.addListener([&](int v) { sum += v; });
    {
        // This listener lives only as long as the connection. Inside the block a call adds 1 + 10
        // = 11; after it, only the plain listener adds 1, giving 12.
        Connection c = e.connect([&](int v) { sum += 10 * v; });
        e.invoke(1);
        EXPECT_EQ(sum, 11);
    }
    e.invoke(1);
    EXPECT_EQ(sum, 12);
    e.removeListener(id);
    e.invoke(1);
    EXPECT_EQ(sum, 12);
    // A listener removed by an earlier one in the same call is not called.
    ListenerId second = 0;
    // The id is captured by reference because the second listener is only added on the next line.
    // By the time of the call it holds the real id.
    e.addListener([&](int) { e.removeListener(second); });
    second = e.addListener([&](int) { sum = -1; });
    e.invoke(1);
    EXPECT_EQ(sum, 12);
    // Declared outside the block so that it is still around once its event has been destroyed.
    Connection outlives;
    {
        Event<> shortLived;
        outlives = shortLived.connect([] {});
    }
    outlives.disconnect(); // the event is gone; nothing happens
}

// Listeners come and go from inside a call (a trigger that disconnects itself, a pickup that
// destroys its owner); the call must neither crash, skip the wrong one nor allocate.
TEST(EventTest, ListenersChangedDuringACallAreSafeAndACallAllocatesNothing) {
    // Held by pointer so that a listener can delete the event while it is being called.
    auto e = std::make_unique<Event<int>>();
    std::vector<int> heard;
    heard.reserve(16);
    ListenerId self = 0;
    self = e->addListener([&](int) {
        heard.push_back(1);
        e->removeListener(self);                          // itself, while running
        e->addListener([&](int) { heard.push_back(9); }); // waits for the next call
    });
    e->addListener([&](int) { heard.push_back(2); });
    e->invoke(0);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    // One listener removed itself and added another, so the count is back at two: the one
    // recording 2 and the new one recording 9.
    EXPECT_EQ(e->listenerCount(), 2u);
    heard.clear();
    e->invoke(0);
    EXPECT_EQ(heard, (std::vector<int>{2, 9}));

    // One listener clears the list, another deletes the event: both mid-call.
    e->addListener([&](int) { e->removeAllListeners(); });
    // Comes after the listener that clears the list, so it must never run. A -1 in the results
    // would mean the call went on through removed listeners.
    e->addListener([&](int) { heard.push_back(-1); });
    heard.clear();
    e->invoke(0);
    EXPECT_EQ(heard, (std::vector<int>{2, 9}));
    EXPECT_EQ(e->listenerCount(), 0u);
    e->addListener([&](int) { e.reset(); });
    // The event is deleted while this call is still running, so the call must not touch the
    // event's own members after the listener returns.
    e->invoke(0);
    EXPECT_EQ(e, nullptr);

    Event<int> steady;
    int sum = 0;
    Connection a = steady.connect([&](int v) { sum += v; });
    Connection b = steady.connect([&](int v) { sum += 2 * v; });
    AllocationCounter::countThisThread();
    const std::uint64_t before = AllocationCounter::count();
    for (int i = 0; i < 100; ++i)
        steady.invoke(1);
    EXPECT_EQ(AllocationCounter::count() - before, 0u);
    // Each of the 100 calls adds 1 + 2, so both listeners ran every time and the zero above was
    // not measured on an empty event.
    EXPECT_EQ(sum, 300);
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
    Random::seed(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::range(0, 3));
    // Seeding again with the same number must restart the sequence, so the 20 draws match one by
    // one.
    Random::seed(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::range(0, 3), first[i]);
    // For whole numbers the upper end is left out: range(0, 3) gives 0, 1 or 2. An empty range
    // such as (5, 5) returns its lower end.
    for (int v : first)
        EXPECT_TRUE(v >= 0 && v < 3);
    EXPECT_EQ(Random::range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        float f = Random::range(-1.0f, 1.0f);
        // For floats both ends are accepted.
        EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
    }
}

} // namespace
} // namespace mh::test
