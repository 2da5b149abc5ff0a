/*
 * Holds the one shared ShakeSettings, made on the first call of current().
 */
#include "shake/ShakeSettings.h"

namespace mh {

ShakeSettings& ShakeSettings::current() {
    static ShakeSettings settings;
    return settings;
}

} // namespace mh
