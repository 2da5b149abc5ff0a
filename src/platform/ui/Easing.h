#pragma once

#include <optional>
#include <string_view>

namespace mh {

/// The standard Penner easings, plus "spring", which overshoots and settles.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Spring,
};

class Easing {
public:
    /// The eased progress for t in 0..1 (clamped): exactly 0 at 0 and 1 at 1, and free to
    /// overshoot in between (back, elastic, spring).
    static float apply(Ease ease, float t);
    /// start + (end − start) · apply(ease, t).
    static float interpolate(Ease ease, float start, float end, float t) {
        return start + (end - start) * apply(ease, t);
    }
    /// By the standard name: "linear", "easeInQuad" … "easeInOutBounce", "spring".
    static std::optional<Ease> byName(std::string_view name);
    static std::string_view name(Ease ease);
};

} // namespace mh
