#pragma once

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/vehicle/Truck.h"
#include "platform/vehicle/TruckCatalog.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <functional>
#include <string>

namespace mh::test {

/// Mud between two distances along +z, packed dirt elsewhere.
class MudBand : public SurfaceMap {
public:
    MudBand(float from, float to) : from_(from), to_(to) {}
    SurfaceSample sample(float, float z) const override {
        return SurfaceSample::only(z >= from_ && z <= to_ ? SurfaceKind::Mud : SurfaceKind::Dirt);
    }

private:
    float from_, to_;
};

/// A truck from the shipped data on a course built for one measurement, driven by held pedals.
class TruckCourse : public EngineFixture {
protected:
    GameObject* truckObject = nullptr;
    Truck* truck = nullptr;

    static const TruckCatalog& shipped() {
        static const TruckCatalog catalog = [] {
            const char* dir = std::getenv("MUDHAUL_SOURCE_DIR");
            std::string data = std::string(dir ? dir : ".") + "/data/";
            SurfaceTable::setCurrent(TruckCatalog::readSurfaces(data + "surfaces.json"));
            return TruckCatalog::read(data + "trucks.json");
        }();
        return catalog;
    }

    /// A flat box floor 12 km long, the truck at rest at the origin facing +z.
    void flat(const TruckSettings& settings) {
        drive(settings, [](Scene& s) {
            GameObject& g = s.createObject("Ground");
            g.transform().setPosition({0, -0.5f, 5000});
            g.addComponent<BoxCollider>().size = {400, 1, 12000};
        });
    }

    /// A height field along +z: `height(z)` over 40 m of width, sampled every metre from z = -20.
    void terrain(const TruckSettings& settings, float length, std::function<float(float)> height,
                 const SurfaceMap* surface = nullptr) {
        drive(settings, [=](Scene& s) {
            GameObject& g = s.createObject("Terrain");
            g.transform().setPosition({-20, 0, -20});
            auto& t = g.addComponent<TerrainCollider>();
            t.samplesX = 41;
            t.samplesZ = int(length) + 1;
            t.size = {40.0f, length};
            t.surfaceMap = surface;
            std::vector<float> heights;
            for (int z = 0; z < t.samplesZ; ++z)
                for (int x = 0; x < t.samplesX; ++x)
                    heights.push_back(height(float(z) - 20.0f));
            t.heights = std::make_shared<const std::vector<float>>(std::move(heights));
        });
    }

    void drive(const TruckSettings& settings, std::function<void(Scene&)> world,
               double settle = 1.0) {
        loadScene("Course", [&](Scene& s) {
            world(s);
            truckObject = &s.createObject("Truck");
            // Wheels made before the truck wakes, as the scenes make them.
            for (const char* name : Truck::kWheelNames)
                truckObject->addChild(name);
            auto& t = truckObject->addComponent<Truck>();
            t.settings = settings;
            truck = &t;
        });
        simulate(settle); // on the springs
    }

    glm::vec3 position() const { return truckObject->transform().position(); }

    /// Steps until `done` holds or `limit` seconds pass; the seconds taken, or -1.
    double until(double limit, const std::function<bool()>& done) {
        for (double t = 0; t < limit; t += kStep) {
            if (done()) return t;
            simulate(kStep);
        }
        return -1.0;
    }
    /// Holds the throttle so that the truck keeps about `speed` m/s.
    void cruise(float speed) {
        truck->input.throttle = std::clamp((speed - truck->speed()) * 0.5f, 0.0f, 1.0f);
    }
};

} // namespace mh::test
