#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace mh {

/// The level's target counter, shown as finished/target (3/7); display only.
class LevelTargetmanager : public Behaviour {
    MH_COMPONENT(LevelTargetmanager)

    static Ref<LevelTargetmanager> instance;
    /// Targets finished in the current level; reset only when a counter starts.
    static int TargetsFinished;

    /// Replaced on start for career levels 1 to 15; otherwise the scene's value stands.
    int LevelTarget = 0;
    Ref<Text> CounterText;

    /// The target count of a career level, or 0 for a level without one.
    static int targetsFor(int level);

    void awake() override { instance = this; }
    void start() override;
    void onGUI() override;
};

} // namespace mh
