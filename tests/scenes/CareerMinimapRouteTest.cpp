#include "app/MudhaulGame.h"
#include "menus/FrontEndFixture.h"
#include "platform/render/AssetPaths.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/Minimap.h"
#include "platform/vehicle/MinimapRoute.h"
#include "state/PrefKeys.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace mh::test {
namespace {

nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

/// A career level as its file lays it out: its number and how many goals it is driven through.
struct CareerLevel {
    int number = 0;
    std::size_t goals = 0;
};

/// The first career level whose file holds `key` ("checkpoints" or "targets").
CareerLevel firstWith(const std::string& key) {
    const auto levels = AssetPaths::dataDirectory() / "levels";
    const auto list = readJson(levels / "career.json")["levels"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto level = readJson(levels / list[i].get<std::string>());
        if (!level.contains(key)) continue;
        return {int(i) + 1, level[key].size() + (level.contains("finish") ? 1 : 0)};
    }
    ADD_FAILURE() << "no career level holds " << key;
    return {};
}

/// The career minimap draws the route of the level being played: its own goals in its own order,
/// the next first, moving on as the autopilot drives through them.
class CareerMinimapRouteTest : public FrontEndFixture {
protected:
    void TearDown() override { Autopilot::setEngaged(false); }

    const Minimap* routeMinimap() const {
        const Minimap* found = nullptr;
        engine->forEachObject(
            [&](GameObject& go) {
                if (auto* m = go.getComponent<Minimap>(); m && !found && !m->marked.empty())
                    found = m;
            },
            false);
        return found;
    }
};

TEST_F(CareerMinimapRouteTest, TheRouteIsThePlayedLevelsGoalsAndMovesOnAsOneIsPassed) {
    const MudhaulGame game;
    for (const CareerLevel level : {firstWith("checkpoints"), firstWith("targets")}) {
        SCOPED_TRACE("career level " + std::to_string(level.number));
        ASSERT_GE(level.goals, 2u);
        Prefs::setInt(prefkeys::CarrerModeCurrentLevel, level.number);
        open("CarrerMode");
        simulate(0.5);
        game.pressOn(*engine);
        const Minimap* minimap = routeMinimap();
        ASSERT_TRUE(minimap) << "no minimap marks the level's goals";
        const GameObject* truck = engine->findWithTag("Vehicle");
        ASSERT_TRUE(truck);
        MinimapRoute route;
        route.update(minimap, *truck, 1);
        ASSERT_EQ(route.goals().size(), level.goals);
        const std::string played = "levels" + std::to_string(level.number - 1);
        for (const GameObject* goal : route.goals())
            EXPECT_EQ(goal->transform().parent()->gameObject().name(), played) << goal->name();
        const GameObject* second = route.goals()[1];

        Autopilot::setEngaged(true);
        for (double t = 0; t < 60 && route.goals().size() == level.goals; t += kStep) {
            Input::beginFrame(kStep);
            engine->frame(kStep);
            route.update(routeMinimap(), *engine->findWithTag("Vehicle"), 1);
        }
        Autopilot::setEngaged(false);
        ASSERT_EQ(route.goals().size(), level.goals - 1) << "the first goal was never passed";
        EXPECT_EQ(route.goals().front(), second);
    }
}

} // namespace
} // namespace mh::test
