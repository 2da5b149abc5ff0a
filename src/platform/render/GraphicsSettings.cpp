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
        return 1440; // about 13 cm a texel over the shadows' reach
    }
    return 0;
}

} // namespace mh
