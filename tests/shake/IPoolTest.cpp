/*
 * Exercises the pool through one entry, "Sparks", whose copies are made from a template object. A
 * helper loads a scene holding the template and the pool, then keeps pointers to the pool and to
 * the child that holds the waiting copies, so it has to run before anything else in a test. The
 * tests then take copies by name, give them back or destroy them, and compare what they get with
 * the entry's waiting and in-use lists and the pool's map of used copies.
 */
#include "shake/IPool.h"

#include "support/EngineFixture.h"

#include <algorithm>

namespace mh::test {
namespace {

class IPoolTest : public EngineFixture {
protected:
    void build(int minNumber, int maxNumber) {
        loadScene("Pooled", [=, this](Scene& s) {
            auto& tmpl = s.createObject("Spark");
            // Away from zero on purpose: a copy that merely kept the template's position would
            // show up at (5, 5, 5) when the tests look for zero.
            tmpl.transform().setPosition({5, 5, 5});
            auto& p = s.createObject("Pool").addComponent<IPool>();
            p.gameObject().transform().setPosition({1, 2, 3});
            IPoolEntry entry;
            entry.Name = "Sparks";
            entry.Object = &tmpl;
            entry.MinNumber = minNumber;
            entry.MaxNumber = maxNumber;
            p.entries.push_back(entry);
        });
        // Both pointers belong to the scene just loaded. A test that builds again has to read them
        // afresh, as the ones from the previous scene are out of date.
        pool = IPool::I.get();
        container = pool->gameObject().findChild("Sparks");
    }
    IPoolEntry& entry() { return pool->entries[0]; }

    IPool* pool = nullptr;
    GameObject* container = nullptr;
};

TEST_F(IPoolTest, HandsOutPreparedCopiesThenNewOnesUpToTheLimit) {
    struct Case {
        int minNumber, maxNumber, handedOut;
    };
    // {2, 3, 3} gives two prepared copies, then a new one, and refuses the fourth request. {3, 1,
    // 3} shows that the limit stops new copies but does not hold back prepared ones.
    const Case cases[] = {{2, 3, 3}, {3, 1, 3}, {0, 0, 0}, {0, 2, 2}};
    for (const Case& c : cases) {
        build(c.minNumber, c.maxNumber);
        ASSERT_NE(container, nullptr);
        // Taken by value, since handing out copies shortens the entry's own list while the order
        // is still needed below.
        std::vector<Ref<GameObject>> prepared = entry().objects;
        ASSERT_EQ(static_cast<int>(prepared.size()), c.minNumber);
        for (auto& copy : prepared) {
            EXPECT_FALSE(copy->activeSelf());
            EXPECT_EQ(copy->parent(), container);
            EXPECT_EQ(copy->transform().position(), glm::vec3(0.0f));
        }
        // One request more than the case allows, so that the refusal is checked too.
        for (int i = 0; i < c.handedOut + 1; ++i) {
            GameObject* go = pool->GetInstance("Sparks");
            if (i == c.handedOut) {
                EXPECT_EQ(go, nullptr) << c.minNumber << "/" << c.maxNumber;
                continue;
            }
            ASSERT_NE(go, nullptr) << c.minNumber << "/" << c.maxNumber << " request " << i;
            EXPECT_FALSE(go->activeSelf());
            if (i < c.minNumber) {
                EXPECT_EQ(go, prepared[i].get()); // first in, first out
            }
        }
        EXPECT_EQ(static_cast<int>(container->children().size()),
                  std::max(c.minNumber, c.handedOut));
        EXPECT_EQ(static_cast<int>(pool->allUsedMap.size()), c.handedOut);
    }
    // Running out is quiet: each case ended with a refused request.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(IPoolTest, GivenBackCopiesWaitHiddenAtTheContainerOrigin) {
    build(2, 3);
    GameObject* a = pool->GetInstance("Sparks");
    GameObject* b = pool->GetInstance("Sparks");
    GameObject* c = pool->GetInstance("Sparks");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(pool->GetInstance("Sparks"), nullptr);

    // Shown, detached and moved, so that giving it back has three things to undo.
    b->setActive(true);
    b->setParent(nullptr);
    b->transform().setPosition({9, 9, 9});
    pool->ReturnInstance(b);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->parent(), container);
    EXPECT_EQ(b->transform().localPosition(), glm::vec3(0.0f));
    // The limit of 3 is still reached, so only the returned copy can satisfy this request.
    EXPECT_EQ(pool->GetInstance("Sparks"), b);

    pool->ReturnInstance(a);
    pool->ReturnInstance(a); // twice: ignored
    GameObject& stranger = engine->createObject("Stranger");
    pool->ReturnInstance(&stranger);
    pool->ReturnInstance(nullptr);
    // A second entry for the same copy would let two callers hold it at once.
    EXPECT_EQ(entry().objects.size(), 1u);
    EXPECT_EQ(entry().objectsInUse.size(), 2u);
    EXPECT_EQ(stranger.parent(), nullptr);
    EXPECT_EQ(pool->GetInstance("Sparks"), a);
}

TEST_F(IPoolTest, UnknownNamesAreLoggedAndDestroyedCopiesFreeTheirPlace) {
    build(1, 1);
    EXPECT_EQ(pool->GetInstance("Smoke"), nullptr);
    EXPECT_TRUE(log.contains("The name is not a part of the pool: Smoke"));

    GameObject* go = pool->GetInstance("Sparks");
    engine->destroy(*go);
    frames(1);
    // With a limit of 1 this succeeds only if the destroyed copy no longer counts as in use.
    GameObject* next = pool->GetInstance("Sparks");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(entry().objectsInUse.size(), 1u);
    EXPECT_EQ(pool->allUsedMap.size(), 1u);
}

} // namespace
} // namespace mh::test
