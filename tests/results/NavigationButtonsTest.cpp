/*
 * Drives two small result components, completedanim and menubtns, in a scene the fixture builds
 * itself. The constructor registers that scene, each test opens it, and handlers are called by
 * name instead of through clicked buttons. The tests check the entrance tweens, where each handler
 * leads and that no advert is shown on the way.
 */
#include "menus/FrontEndFixture.h"
#include "platform/ui/RectTransform.h"
#include "results/completedanim.h"
#include "results/menubtns.h"

namespace mh::test {
namespace {

// The plain screens of the "MainLevel" flow: no advert, nothing stored.
class NavigationButtonsTest : public FrontEndFixture {
protected:
    // Both components sit on one root object, and the four fields of completedanim point at its
    // children. The registration has to come before open, which asks for the scene by this name.
    NavigationButtonsTest() {
        registry.add("PlainResult", [](Scene& s) {
            GameObject& root = s.createObject("Result");
            auto& screen = root.addComponent<completedanim>();
            root.addComponent<menubtns>();
            for (auto [name, field] :
                 {std::pair{"Title", &screen.Title}, std::pair{"home", &screen.home},
                  std::pair{"Next", &screen.Next}, std::pair{"more", &screen.more}}) {
                GameObject& go = root.addChild(name);
                go.transform().setLocalPosition({10.0f, 300.0f, 0.0f});
                *field = &go;
            }
        });
    }
    // Runs one frame after the call so that a requested scene change can take effect. ASSERT_TRUE
    // leaves only this helper, so the calling test carries on after a failure.
    void press(const char* component, const char* handler) {
        Behaviour* b = nullptr;
        for (auto& c : object("Result")->components())
            if (c->className() == component) b = dynamic_cast<Behaviour*>(c.get());
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->handlers().call(*b, handler));
        frames(1);
    }
};

TEST_F(NavigationButtonsTest, CompletedScreenRisesInWorldSpace) {
    open("PlainResult");
    // Lifts the root by 100 so that world and local heights differ: a child at local y 300 must
    // end at world y 400, and a start of -1500 in local space would show up as -1400.
    object("Result")->transform().setLocalPosition({0.0f, 100.0f, 0.0f});
    frames(1);
    struct Row {
        const char* object;
        float delay;
    };
    for (Row r : {Row{"Title", 0.05f}, Row{"home", 0.25f}, Row{"Next", 0.5f}, Row{"more", 0.7f}}) {
        SCOPED_TRACE(r.object);
        const TweenRunner::Track* t = track(r.object, TweenRunner::Property::Position);
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->local);
        EXPECT_FLOAT_EQ(t->from.y, -1500.0f);
        EXPECT_FLOAT_EQ(t->delay, r.delay);
        EXPECT_EQ(t->ease, Ease::Spring);
        EXPECT_FLOAT_EQ(object(r.object)->transform().position().y, -1500.0f);
    }
    simulate(1.8);
    EXPECT_EQ(object("more")->transform().position(), glm::vec3(10.0f, 400.0f, 0.0f));
}

TEST_F(NavigationButtonsTest, EveryHandlerLeavesThroughTheLoaderWithoutAnAdvert) {
    struct Case {
        const char* component;
        const char* handler;
        const char* target;
    };
    // With an advert ready to show, the count of 0 below means that the handlers really left it
    // out.
    ads.setLoaded(true);
    for (Case c :
         {Case{"completedanim", "Nextbtn", "TruckSelection"},
          Case{"completedanim", "Retry", "MainLevel"}, Case{"completedanim", "Home", "Menu"},
          Case{"menubtns", "Play", "TruckSelection"}, Case{"menubtns", "Next", "TruckSelection"},
          Case{"menubtns", "Retry", "MainLevel"}, Case{"menubtns", "Home", "Menu"}}) {
        SCOPED_TRACE(std::string(c.component) + "." + c.handler);
        open("PlainResult");
        frames(1);
        press(c.component, c.handler);
        EXPECT_EQ(scene(), "Loading");
        EXPECT_EQ(Loading::levelName, c.target);
    }
    EXPECT_EQ(ads.shownCount(), 0);
    open("PlainResult");
    press("menubtns", "More");
    EXPECT_EQ(scene(), "PlainResult");
    EXPECT_TRUE(log.contains("more..."));
}

} // namespace
} // namespace mh::test
