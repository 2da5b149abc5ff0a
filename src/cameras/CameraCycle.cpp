/*
 * Turns key presses into switches between three cameras that follow one shared target. The update
 * step advances the mode and show applies it; start goes through show too, so the enabled flags
 * match the mode from the beginning.
 */
#include "cameras/CameraCycle.h"

#include "cameras/OrbitAroundCamera.h"
#include "cameras/SmooothCameraold.h"
#include "platform/input/InputBindings.h"
#include "platform/vehicle/VehicleFollowCamera.h"

namespace mh {

void CameraCycle::start() {
    show(mode_);
}

void CameraCycle::update() {
    if (!InputBindings::current().camera.pressed()) return;
    // The remainder wraps the last mode to the first: Orbit is 2, and (2 + 1) % 3 gives 0, Follow.
    show(static_cast<Mode>((static_cast<int>(mode_) + 1) % 3));
}

void CameraCycle::show(Mode mode) {
    // The truck may have been shown after a camera woke; whichever camera has one passes it on.
    Ref<GameObject> truck;
    // The first camera holding a target wins, enabled or not; when none has one, the targets stay
    // untouched below.
    if (follow && follow->target) truck = follow->target;
    if (!truck && oldFollow && oldFollow->target) truck = oldFollow->target;
    if (!truck && orbit && orbit->target) truck = orbit->target;
    mode_ = mode;
    if (follow) {
        if (truck) follow->target = truck;
        follow->setEnabled(mode == Mode::Follow);
    }
    if (oldFollow) {
        if (truck) oldFollow->target = truck;
        oldFollow->setEnabled(mode == Mode::OldFollow);
    }
    if (orbit) {
        if (truck) orbit->target = truck;
        orbit->setEnabled(mode == Mode::Orbit);
    }
}

} // namespace mh
