#include "platform/physics/ConvexHullCollider.h"

#include "PhysicsTestSupport.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class ConvexHullColliderTest : public EngineFixture {};

TEST_F(ConvexHullColliderTest, RaysMeetTheHullsFacesAndTooFewPointsMeetNothing) {
    loadScene("S", [](Scene& s) {
        // A pyramid 4 m square and 3 m high, scaled twice as wide, with an inside point the
        // hull drops.
        GameObject& rock = s.createObject("Rock");
        rock.transform().setPosition({10, 0, 0});
        rock.transform().setLocalScale({2, 1, 2});
        rock.addComponent<ConvexHullCollider>().points = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2},
                                                          {-2, 0, 2},  {0, 3, 0},  {0, 1, 0}};
        GameObject& flat = s.createObject("Flat");
        flat.transform().setPosition({-10, 0, 0});
        flat.addComponent<ConvexHullCollider>().points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    });
    frames(1);
    EXPECT_TRUE(
        log.contains("ConvexHullCollider on \"Flat\" has 3 points; a hull needs at least 4, "
                     "so it collides with nothing."));
    struct Case {
        float x;
        float height; // -1: no hit
    };
    for (const Case& c : {Case{10, 3}, Case{12, 1.5f}, Case{13.5f, 0.375f}, Case{-10, -1}}) {
        SCOPED_TRACE(c.x);
        auto hit = Physics::raycast({c.x, 20, 0.0f}, {0, -1, 0});
        if (c.height < 0) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, c.height, 0.1f); // within the shape's collision margin
    }
}

} // namespace
} // namespace mh::test
