/*
 * Sets the game up on its first scene and then stays alive to serve adverts and links. awake
 * publishes the object through Instance and keeps it across scene changes; start schedules the
 * menu and prepares the advert service. The other methods are thin calls into platform services,
 * reachable by name through handlers().
 */
#include "state/GameConfigs.h"

#include "platform/core/Engine.h"
#include "platform/services/AdService.h"
#include "platform/services/Links.h"
#include "platform/store/Prefs.h"
#include "state/PrefKeys.h"

namespace mh {

Ref<GameConfigs> GameConfigs::Instance;

void GameConfigs::awake() {
    Instance = this;
    // Without this, loading the menu would destroy the object that Instance refers to.
    Engine::current().markSurvivesSceneChange(gameObject());
}

void GameConfigs::start() {
    invoke("LoadMenu", 1.0f);
    // Written only when the key is absent, so a value stored by an earlier run is kept.
    if (!Prefs::hasKey(prefkeys::isFirstTime)) Prefs::setInt(prefkeys::isFirstTime, 1);
    AdService::current().initialize();
}

void GameConfigs::LoadMenu() {
    Engine::current().loadScene("Menu");
}

void GameConfigs::ShowAd(const std::string& /*placement*/) {
    // With no advert loaded the call does nothing. The placement name has no effect on the choice.
    if (AdService::current().isInterstitialLoaded()) ShowYodoAd();
}

void GameConfigs::ShowYodoAd() {
    AdService::current().showInterstitial();
}

void GameConfigs::Rate() {
    Links::open(Links::settings().rateUrl);
}

void GameConfigs::MoreGames() {
    Links::open(Links::settings().moreGamesUrl);
}

const HandlerTable& GameConfigs::handlers() const {
    static const HandlerTable table{{"LoadMenu", &GameConfigs::LoadMenu},
                                    {"ShowAd", &GameConfigs::ShowAd},
                                    {"ShowYodoAd", &GameConfigs::ShowYodoAd},
                                    {"Rate", &GameConfigs::Rate},
                                    {"MoreGames", &GameConfigs::MoreGames}};
    return table;
}

} // namespace mh
