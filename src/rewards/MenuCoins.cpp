#include "rewards/MenuCoins.h"

#include "platform/core/Engine.h"

namespace mh {

void refreshMenuCoins() {
    // Reached by name through its handler table: the menus are built on the game state, not
    // on the rewards, so the rewards do not link against them.
    Engine* engine = Engine::tryCurrent();
    if (!engine) return;
    for (Behaviour* menu : engine->findObjectsOfType<Behaviour>())
        if (menu->className() == "Newmenuanim" && menu->isActiveAndEnabled()) {
            menu->handlers().call(*menu, "LoadCoins");
            return;
        }
}

} // namespace mh
