#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace mh {

/// The level-failed screen ("LevelFail", "Fail"): animates in, shows the stored reason, and
/// offers retry and home (each with an advert first) and more games.
class failanim : public Behaviour {
    MH_COMPONENT(failanim)

    Ref<GameObject> Title;
    Ref<GameObject> home;
    Ref<GameObject> retry;
    Ref<GameObject> more;
    Ref<Text> Reason;
    /// Shown when no failure reason is stored, so the reason box is never blank.
    static constexpr const char* kNoReason = "Better luck next time!";

    void start() override;
    void Retry();
    void Home();
    void More();

    const HandlerTable& handlers() const override;
};

} // namespace mh
