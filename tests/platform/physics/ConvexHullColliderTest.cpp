#include "platform/physics/ConvexHullCollider.h"

#include "PhysicsTestSupport.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class ConvexHullColliderTest : public EngineFixture {};

TEST_F(ConvexHullColliderTest, RaysMeetTheHullsFacesAndTooFewPointsMeetNothing) {
    loadScene("S", [](Scene& s) {
        // A pyramid 4 m square and 3 m high, with an inside point the hull drops: one rock
        // scaled twice as wide, one sharing its points scaled twice all round.
        const auto pyramid = std::make_shared<const std::vector<glm::vec3>>(std::vector<glm::vec3>{
            {-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}, {0, 3, 0}, {0, 1, 0}});
        GameObject& rock = s.createObject("Rock");
        rock.transform().setPosition({10, 0, 0});
        rock.transform().setLocalScale({2, 1, 2});
        rock.addComponent<ConvexHullCollider>().points = pyramid;
        GameObject& big = s.createObject("Big");
        big.transform().setPosition({30, 0, 0});
        big.transform().setLocalScale({2, 2, 2});
        big.addComponent<ConvexHullCollider>().points = pyramid;
        GameObject& flat = s.createObject("Flat");
        flat.transform().setPosition({-10, 0, 0});
        flat.addComponent<ConvexHullCollider>().points =
            std::make_shared<const std::vector<glm::vec3>>(
                std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    });
    frames(1);
    EXPECT_TRUE(
        log.contains("ConvexHullCollider on \"Flat\" has 3 points; a hull needs at least 4, "
                     "so it collides with nothing."));
    struct Case {
        float x;
        float height; // -1: no hit
    };
    for (const Case& c : {Case{10, 3}, Case{12, 1.5f}, Case{13.5f, 0.375f}, Case{30, 6},
                          Case{32, 3}, Case{-10, -1}}) {
        SCOPED_TRACE(c.x);
        auto hit = Physics::raycast({c.x, 20, 0.0f}, {0, -1, 0});
        if (c.height < 0) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        // Within the collision margin, which grows with an evenly scaled rock, over a slope.
        EXPECT_NEAR(hit->point.y, c.height, 0.2f);
    }
}

} // namespace
} // namespace mh::test
