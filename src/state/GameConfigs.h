#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>

namespace mh {

/// The start-up object: stores the first-run flag, opens the main menu, and serves adverts and
/// store links to every scene for the rest of the run.
class GameConfigs : public Behaviour {
    MH_COMPONENT(GameConfigs)

    /// The start-up object, valid in every scene once the start-up scene has run.
    static Ref<GameConfigs> Instance;

    void awake() override;
    void start() override;

    void LoadMenu();
    /// Shows an interstitial if one is loaded; returns at once either way.
    void ShowAd(const std::string& placement);
    void ShowYodoAd();
    void Rate();
    void MoreGames();

    const HandlerTable& handlers() const override;
};

} // namespace mh
