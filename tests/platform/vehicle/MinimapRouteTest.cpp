#include "platform/vehicle/MinimapRoute.h"

#include "platform/vehicle/DriveGoals.h"
#include "platform/vehicle/Minimap.h"
#include "support/EngineFixture.h"

#include <string>

namespace mh::test {
namespace {

/// A truck with DriveGoals after "Checkpoint" and a minimap marking four goals A to D, which
/// each case shows, hides or takes away as a level would.
class MinimapRouteTest : public EngineFixture {
protected:
    GameObject* truck = nullptr;
    Minimap* minimap = nullptr;

    void build(bool marked) {
        loadScene("S", [&](Scene& s) {
            truck = &s.createObject("Truck");
            truck->setTag("Vehicle");
            truck->addComponent<DriveGoals>().goalTags = {"Checkpoint"};
            GameObject& level = s.createObject("Level");
            minimap = &level.addChild("Minimap").addComponent<Minimap>();
            for (const char* name : {"A", "B", "C", "D"}) {
                GameObject& goal = level.addChild(name);
                goal.setTag("Checkpoint");
                if (marked) minimap->marked.emplace_back(goal);
            }
        });
    }
    void show(const std::string& shown) {
        for (const char* name : {"A", "B", "C", "D"})
            if (GameObject* g = engine->findIncludingHidden(name))
                g->setActive(shown.find(name) != std::string::npos);
        frames(1); // the truck's DriveGoals look their goal up again
    }
    std::string route() {
        MinimapRoute r;
        r.update(minimap, *truck, 1);
        std::string names;
        for (const GameObject* g : r.goals())
            names += g->name();
        return names;
    }
};

TEST_F(MinimapRouteTest, TheGoalsAheadInTheLevelsOrderFromTheFirstShown) {
    // Shown goals, the one taken away, the route: passed goals are hidden or gone.
    struct Case {
        const char* shown;
        const char* destroyed;
        const char* route;
    };
    const Case cases[] = {
        {"A", "", "ABCD"}, // the first of a chain shown one at a time
        {"B", "", "BCD"},  // A passed and hidden
        {"C", "B", "CD"},  // B passed and taken away
        {"BD", "", "BCD"}, // a later one shown early changes nothing
        {"", "", ""},      // none shown: all passed, nothing to drive for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("shown ") + c.shown);
        build(true);
        if (*c.destroyed) engine->destroy(*engine->findIncludingHidden(c.destroyed));
        show(c.shown);
        EXPECT_EQ(route(), c.route);
    }
}

TEST_F(MinimapRouteTest, WithoutMarkedGoalsTheOneOpenGoalTheTruckDrivesForIsTheRoute) {
    build(false);
    show("C");
    MinimapRoute r;
    r.update(nullptr, *truck, 1);
    ASSERT_EQ(r.goals().size(), 1u);
    EXPECT_TRUE(r.holds(engine->find("C")));
    EXPECT_FALSE(r.holds(engine->findIncludingHidden("D")));
    // Two open at once, as free roam's checkpoints: either may be next, so neither is.
    show("CD");
    r.update(nullptr, *truck, 2);
    EXPECT_TRUE(r.goals().empty());
}

} // namespace
} // namespace mh::test
