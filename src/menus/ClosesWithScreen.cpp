/*
 * Hides the panel on destruction, unless the panel is already gone.
 */
#include "menus/ClosesWithScreen.h"

#include "platform/core/GameObject.h"

namespace mh {

void ClosesWithScreen::onDestroy() {
    if (GameObject* go = panel.get()) go->setActive(false);
}

} // namespace mh
