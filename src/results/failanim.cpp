#include "results/failanim.h"

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/SceneField.h"
#include "platform/ui/Tween.h"
#include "state/GameConfigs.h"
#include "state/Loading.h"
#include "state/ModeNavigation.h"

namespace mh {

void failanim::start() {
    struct Row {
        const Ref<GameObject>& object;
        const char* field;
        float delay;
    };
    for (const Row& r : {Row{Title, "Title", 0.05f}, Row{home, "home", 0.25f},
                         Row{retry, "retry", 0.5f}, Row{more, "more", 0.75f}})
        if (GameObject* go = sceneField(r.object, *this, r.field))
            Tween::moveFrom(*go,
                            {.y = -2000.0f, .delay = r.delay, .easing = "spring", .local = true});
    if (Text* reason = sceneField(Reason, *this, "Reason"))
        reason->text = Prefs::getString("FailedReason");
}

void failanim::Retry() {
    if (auto* gc = GameConfigs::Instance.get()) gc->ShowAd("levelfail");
    openSceneForMode("CarrerMode", "RaceMode");
}

void failanim::Home() {
    if (auto* gc = GameConfigs::Instance.get()) gc->ShowAd("levelfail");
    Loading::open("Menu");
}

void failanim::More() {
    if (auto* gc = GameConfigs::Instance.get()) gc->MoreGames();
    Log::info("More.....");
}

const HandlerTable& failanim::handlers() const {
    static const HandlerTable table{
        {"Retry", &failanim::Retry}, {"Home", &failanim::Home}, {"More", &failanim::More}};
    return table;
}

} // namespace mh
