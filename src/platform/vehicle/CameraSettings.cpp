/*
 * Holds the one process-wide set of follow-camera values, built with its defaults on first use.
 */
#include "platform/vehicle/CameraSettings.h"

namespace mh {

CameraSettings& CameraSettings::current() {
    static CameraSettings settings;
    return settings;
}

} // namespace mh
