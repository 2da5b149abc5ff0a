#include "platform/render/GraphicsSettings.h"

namespace mh {

GraphicsSettings& GraphicsSettings::current() {
    static GraphicsSettings settings;
    return settings;
}

int GraphicsSettings::shadowMapSize() const {
    switch (shadows) {
    case Shadows::Off:
        return 0;
    case Shadows::Low:
        return 1024;
    case Shadows::High:
        return 2048;
    }
    return 0;
}

} // namespace mh
