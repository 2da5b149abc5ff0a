/*
 * Rolls a four-wheeled cart over flat ground, one short step a frame, and reads the wear its
 * wheels leave in the terrain's wear map. The wheels' height above the ground is the one thing
 * that differs between the two tests, so it decides whether tracks appear.
 */
#include "platform/terrain/WheelTracks.h"

#include "platform/core/Scene.h"
#include "platform/terrain/Terrain.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace mh::test {
namespace {

class WheelTracksTest : public EngineFixture {
protected:
    /// Flat ground 100 m square at height 0, and a cart whose wheels stand `hub` m up.
    GameObject* cart = nullptr;
    // The scene owns both objects; these pointers are set by build, which must run before the
    // helpers below.
    Terrain* terrain = nullptr;
    // The wheels sit 2 m to either side of x 20, so their lines run along x 18 and x 22.
    void build(float hub) {
        loadScene("S", [&](Scene& s) {
            MapSettings m;
            m.origin = {0, 0};
            m.size = {100, 100};
            terrain = &s.createObject("Ground").addComponent<Terrain>();
            terrain->map = std::make_shared<TerrainMap>(TerrainMap::flat(m));
            cart = &s.createObject("Cart");
            cart->transform().setPosition({20, 0, 10});
            for (auto [name, x, z] : {std::tuple{"WheelFL", -2.0f, 1.5f},
                                      {"WheelFR", 2.0f, 1.5f},
                                      {"WheelRL", -2.0f, -1.5f},
                                      {"WheelRR", 2.0f, -1.5f}})
                cart->addChild(name).transform().setLocalPosition({x, hub, z});
            cart->addComponent<WheelTracks>();
        });
        frames(1);
    }
    // Uses metres directly as texel indices, which needs the origin at 0 and one texel a metre.
    // Fractions are cut off, so texel 21 covers x 21 to 22.
    int wear(float x, float z) {
        const auto& w = *terrain->wear();
        return w.texels()[std::size_t(z) * std::size_t(w.width()) + std::size_t(x)];
    }
    // Moves 0.25 m a frame, less than a texel, so the track has no gaps. The last position is one
    // step short of z.
    void rollTo(float z) {
        for (float at = cart->transform().position().z; at < z; at += 0.25f) {
            cart->transform().setPosition({20, 0, at});
            frames(1);
        }
    }
};

TEST_F(WheelTracksTest, RollingWheelsDarkenTheirTwoLinesOnly) {
    build(0.5f);
    ASSERT_TRUE(terrain->wear());
    for (int i = 0; i < 30; ++i)
        frames(1); // standing still wears nothing
    EXPECT_EQ(wear(18, 12), 0);
    rollTo(40);
    EXPECT_GT(wear(18, 25), 20); // under the left wheels, at x 18
    EXPECT_GT(wear(21, 25), 20); // and the right, at x 22
    EXPECT_EQ(wear(19, 25), 0);  // not between them
    EXPECT_EQ(wear(20, 25), 0);
    EXPECT_EQ(wear(30, 25), 0);
    EXPECT_TRUE(terrain->wear()->takeChangedRows());
}

TEST_F(WheelTracksTest, WheelsInTheAirLeaveNoTrack) {
    build(3.0f);
    rollTo(40);
    EXPECT_EQ(wear(18, 25), 0);
    // No changed rows means nothing was written anywhere, not just at the texel read above.
    EXPECT_FALSE(terrain->wear()->takeChangedRows());
}

} // namespace
} // namespace mh::test
