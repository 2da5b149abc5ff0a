/*
 * Slides the title and buttons into place on start, then opens a fixed scene for each button
 * handler, whatever mode is stored.
 */
#include "results/completedanim.h"

#include "platform/ui/FieldTweens.h"
#include "platform/ui/Tween.h"
#include "state/Loading.h"

namespace mh {

void completedanim::start() {
    // The options in the first braces are shared by all four elements; each row adds the object,
    // its field name and a number of its own.
    tweenFields(*this, &Tween::moveFrom, {.y = -1500.0f, .easing = "spring"},
                {{Title, "Title", 0.05f},
                 {home, "home", 0.25f},
                 {Next, "Next", 0.5f},
                 {more, "more", 0.7f}});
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
