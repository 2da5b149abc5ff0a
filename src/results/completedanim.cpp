#include "results/completedanim.h"

#include "platform/ui/SceneField.h"
#include "platform/ui/Tween.h"
#include "state/Loading.h"

namespace mh {

void completedanim::start() {
    struct Row {
        const Ref<GameObject>& object;
        const char* field;
        float delay;
    };
    for (const Row& r : {Row{Title, "Title", 0.05f}, Row{home, "home", 0.25f},
                         Row{Next, "Next", 0.5f}, Row{more, "more", 0.7f}})
        if (GameObject* go = sceneField(r.object, *this, r.field))
            Tween::moveFrom(*go, {.y = -1500.0f, .delay = r.delay, .easing = "spring"});
}

void completedanim::Nextbtn() {
    Loading::open("TruckSelection");
}

void completedanim::Retry() {
    Loading::open("MainLevel");
}

void completedanim::Home() {
    Loading::open("Menu");
}

const HandlerTable& completedanim::handlers() const {
    static const HandlerTable table{{"Nextbtn", &completedanim::Nextbtn},
                                    {"Retry", &completedanim::Retry},
                                    {"Home", &completedanim::Home}};
    return table;
}

} // namespace mh
