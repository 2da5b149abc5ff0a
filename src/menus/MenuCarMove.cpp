/*
 * Steps the object towards its target by at most speed * deltaTime a frame: speed 3 over 0.02 s
 * gives 0.06 units.
 */
#include "menus/MenuCarMove.h"

#include "platform/core/Time.h"
#include "platform/math/VectorMath.h"

namespace mh {

void MenuCarMove::update() {
    GameObject* goal = target.get();
    if (!goal) return;
    Transform& t = transform();
    t.setPosition(
        moveTowards(t.position(), goal->transform().position(), speed * Time::deltaTime()));
}

} // namespace mh
