#pragma once

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/terrain/MapLoader.h"
#include "platform/terrain/Terrain.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/DriveGoals.h"
#include "platform/vehicle/Truck.h"
#include "platform/vehicle/TruckCatalog.h"
#include "platform/vehicle/TruckRecovery.h"
#include "platform/vehicle/WaypointPath.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace mh::test {

/// The data folder of the source tree the tests were built from.
inline std::filesystem::path sourceData() {
    const char* root = std::getenv("MUDHAUL_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "data";
}

/// The testground map (a 20 % dirt slope, a mud pit, a 90 degree bend, along one route) with
/// one truck of the shop at its start, facing up the route, and a goal tagged "Finish" at the
/// route's end. Its DriveGoals carry the route, so an engaged autopilot drives it through.
class TestgroundDrive : public EngineFixture {
protected:
    GameObject* truckObject = nullptr;
    Truck* truck = nullptr;
    std::shared_ptr<const TerrainMap> map;
    std::vector<glm::vec3> route;

    void TearDown() override {
        Autopilot::setEngaged(false);
        Input::reset();
    }

    glm::vec3 onGround(glm::vec2 p) const { return {p.x, map->height(p.x, p.y), p.y}; }

    /// `from`: where on the route (x, z) the truck stands at rest; the route's start if empty.
    void build(int truckIndex, std::optional<glm::vec2> from = std::nullopt) {
        map = MapLoader::load(sourceData() / "maps" / "testground");
        ASSERT_FALSE(map->settings().routes.empty()) << "the testground map has no route";
        route.clear();
        for (glm::vec2 p : map->settings().routes.front())
            route.push_back(onGround(p));
        const TruckSettings settings =
            TruckCatalog::read((sourceData() / "trucks.json").string()).at(truckIndex);
        loadScene("Testground", [&](Scene& s) {
            GameObject& g = s.createObject("Ground");
            g.addComponent<Terrain>().map = map;
            g.transform().setPosition({map->settings().origin.x, 0.0f, map->settings().origin.y});
            auto& collider = g.addComponent<TerrainCollider>();
            collider.samplesX = map->samplesX();
            collider.samplesZ = map->samplesZ();
            collider.size = map->settings().size;
            collider.heights = map->sharedHeights();
            collider.surfaceMap = map.get();

            GameObject& line = s.createObject("Route");
            line.addComponent<WaypointPath>().points = route;
            GameObject& finish = s.createObject("Finish");
            finish.setTag("Finish");
            finish.transform().setPosition(route.back());

            truckObject = &s.createObject("Truck");
            truckObject->setTag("Vehicle");
            const glm::vec3 start = from ? onGround(*from) : route.front();
            truckObject->transform().setPosition(start + glm::vec3(0, 0.3f, 0));
            auto& goals = truckObject->addComponent<DriveGoals>();
            goals.goalTags = {"Finish"};
            goals.route = line.getComponent<WaypointPath>();
            truckObject->addComponent<Autopilot>();
            truck = &truckObject->addComponent<Truck>();
            truck->settings = settings;
            truckObject->addComponent<TruckRecovery>();
        });
    }

    /// A named place of the map's descriptor ("mudPit", "bend", ...), x and z.
    glm::vec2 landmark(const std::string& name) const {
        std::ifstream in(sourceData() / "maps" / "testground" / "map.json");
        const auto at = nlohmann::json::parse(in, nullptr, false)["landmarks"][name];
        return at.is_array() && at.size() == 2 ? glm::vec2(at[0].get<float>(), at[1].get<float>())
                                               : glm::vec2(0.0f);
    }

    glm::vec3 position() const { return truckObject->transform().position(); }

    /// Steps until `done` or `seconds` have passed; returns the seconds it took.
    double driveUntil(double seconds, const std::function<bool()>& done) {
        double t = 0;
        for (; t < seconds && !done(); t += kStep) {
            Input::beginFrame(kStep);
            engine->frame(kStep);
        }
        return t;
    }
};

} // namespace mh::test
