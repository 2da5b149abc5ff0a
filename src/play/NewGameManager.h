#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <optional>
#include <vector>

namespace mh {

/// The career setup of "CarrerMode": on creation it shows the general help, the chosen level's
/// help and content, and the chosen truck, at the level's start point where it has one.
class NewGameManager : public Behaviour {
    MH_COMPONENT(NewGameManager)

    Ref<GameObject> MainHelp;
    std::vector<Ref<GameObject>> helps;       // element i: level i + 1
    std::vector<Ref<GameObject>> levels;      // element i: level i + 1
    std::vector<Ref<GameObject>> Vehicles;    // by "CurrentVehicle"
    std::vector<Ref<GameObject>> spawnpoints; // start points, 13 used

    /// What level L shows: help and content elements and the truck's start point (-1: none).
    struct LevelRow {
        int help;
        int level;
        int spawnpoint;
    };
    static std::optional<LevelRow> rowFor(int level);

    void awake() override;
    void Helpbtn();

    const HandlerTable& handlers() const override;
};

} // namespace mh
