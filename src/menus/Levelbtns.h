#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace mh {

/// Career level selection ("LevelSelection"): hides the locks of the unlocked levels, marks the
/// completed ones, and starts an unlocked level through truck selection.
class Levelbtns : public Behaviour {
    MH_COMPONENT(Levelbtns)

    Ref<GameObject> Tittle;
    Ref<GameObject> more;
    Ref<GameObject> home;
    Ref<GameObject> Rateus;
    /// Locks[j] is the lock of level j + 2; level 1 has none.
    std::vector<Ref<GameObject>> Locks;
    /// Completedbgs[j] marks level j + 1 as completed.
    std::vector<Ref<GameObject>> Completedbgs;

    void start() override;
    void CheckLocks();
    void Completedbg();
    void LoadLevel(int lvlnmbr);
    void Home();
    void Rateusbtn();
    void MoreBtn();

    const HandlerTable& handlers() const override;
};

} // namespace mh
