#pragma once

#include <optional>
#include <string_view>

namespace mh {

class GameObject;

/// What a tween call may set; coordinates not given keep their value.
struct TweenOptions {
    std::optional<float> x{};
    std::optional<float> y{};
    std::optional<float> z{};
    /// Seconds of the movement itself, after the delay.
    float time = 1.0f;
    float delay = 0.0f;
    /// A standard easing name (see Easing::byName).
    std::string_view easing = "easeOutExpo";
    /// Positions in the parent's space rather than the world's; scales are always local.
    bool local = false;
    /// Counts real time, so it runs on while the game is paused.
    bool ignoreTimeScale = false;
};

/// The tween service: animates an object's position or scale over time.
///
///     Tween::moveFrom(*tittle, {.y = -2000, .delay = 0.1f, .easing = "spring", .local = true});
///
/// The "from" calls make the object jump to the given start value at once and animate back to
/// its laid-out value; moveTo animates from where the object is when the delay has passed to the
/// given value. Either way the object ends exactly on the end value. A new position (or scale)
/// tween on an object first finishes the one it replaces, so every object still ends where it
/// was laid out. Tweens of a hidden object wait until it is shown again.
class Tween {
public:
    static void scaleFrom(GameObject& target, const TweenOptions& options);
    static void moveFrom(GameObject& target, const TweenOptions& options);
    static void moveTo(GameObject& target, const TweenOptions& options);
};

} // namespace mh
