#pragma once

#include "platform/core/Component.h"

namespace mh {

/// Clips the drawing and the hit-testing of everything below it to its own rectangle (the
/// viewport of a scroll view).
class RectMask final : public Component {
    MH_COMPONENT(RectMask)
};

} // namespace mh
