/*
 * Looks up the opponent once and overrides the inherited target.
 */
#include "cameras/NewSmoothfollowCamera.h"

#include "platform/core/Engine.h"

namespace mh {

void NewSmoothfollowCamera::start() {
    if (GameObject* ai = Engine::current().findWithTag("AI")) target = ai;
}

} // namespace mh
