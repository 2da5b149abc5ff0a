/*
 * Maps an Ease to its curve and to its scene name. Apply settles the ends itself and passes only
 * progress strictly between 0 and 1 to the library curves or to the spring; the two name lookups
 * search one shared table in opposite directions. Nothing here keeps state, so calls may come in
 * any order.
 */
#include "platform/ui/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <tweeny/easing.h>
#include <utility>

namespace mh {
namespace {

using tweeny::easing;

// The packaged easings are Penner's; they are run on the unit range, where their start and
// end arguments cannot go wrong.
template <class E> float unit(const E& e, float t) {
    // The result is a progress, not a value: quadraticIn at 0.5 gives 0.25 and quadraticOut gives
    // 0.75. Easing::interpolate scales it to the caller's range afterwards.
    return e.run(t, 0.0f, 1.0f);
}

// A sine whose frequency rises with t, faded out by the power term and added to plain progress,
// then scaled by a factor that falls from 2.2 to 1. At t = 0.5 the sum is about 0.657 and the
// factor 1.6, so the result is about 1.05, already past the end. It needs t no greater than 1:
// beyond that the power has a negative base and a fractional exponent, which gives NaN.
float spring(float t) {
    const float pi = std::numbers::pi_v<float>;
    return (std::sin(t * pi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
           (1.0f + 1.2f * (1.0f - t));
}

// Every Ease has one row here, and a new one needs a row, a larger array size and a case in apply.
// Without its row byName cannot find it and name answers "linear". A size larger than the number
// of rows would leave entries with an empty name that read as Linear.
constexpr std::array<std::pair<std::string_view, Ease>, 32> kNames{{
    {"linear", Ease::Linear},
    {"easeInQuad", Ease::InQuad},
    {"easeOutQuad", Ease::OutQuad},
    {"easeInOutQuad", Ease::InOutQuad},
    {"easeInCubic", Ease::InCubic},
    {"easeOutCubic", Ease::OutCubic},
    {"easeInOutCubic", Ease::InOutCubic},
    {"easeInQuart", Ease::InQuart},
    {"easeOutQuart", Ease::OutQuart},
    {"easeInOutQuart", Ease::InOutQuart},
    {"easeInQuint", Ease::InQuint},
    {"easeOutQuint", Ease::OutQuint},
    {"easeInOutQuint", Ease::InOutQuint},
    {"easeInSine", Ease::InSine},
    {"easeOutSine", Ease::OutSine},
    {"easeInOutSine", Ease::InOutSine},
    {"easeInExpo", Ease::InExpo},
    {"easeOutExpo", Ease::OutExpo},
    {"easeInOutExpo", Ease::InOutExpo},
    {"easeInCirc", Ease::InCirc},
    {"easeOutCirc", Ease::OutCirc},
    {"easeInOutCirc", Ease::InOutCirc},
    {"easeInElastic", Ease::InElastic},
    {"easeOutElastic", Ease::OutElastic},
    {"easeInOutElastic", Ease::InOutElastic},
    {"easeInBack", Ease::InBack},
    {"easeOutBack", Ease::OutBack},
    {"easeInOutBack", Ease::InOutBack},
    {"easeInBounce", Ease::InBounce},
    {"easeOutBounce", Ease::OutBounce},
    {"easeInOutBounce", Ease::InOutBounce},
    {"spring", Ease::Spring},
}};

} // namespace

float Easing::apply(Ease ease, float t) {
    // Penner's expo and elastic curves are defined to land exactly on their ends.
    if (!(t > 0.0f)) return 0.0f;
    // Together with the test above, which also sends NaN to 0, this keeps the curves inside their
    // range and makes a finished tween rest exactly on its end value.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return unit(easing::quadraticIn, t);
    case Ease::OutQuad:
        return unit(easing::quadraticOut, t);
    case Ease::InOutQuad:
        return unit(easing::quadraticInOut, t);
    case Ease::InCubic:
        return unit(easing::cubicIn, t);
    case Ease::OutCubic:
        return unit(easing::cubicOut, t);
    case Ease::InOutCubic:
        return unit(easing::cubicInOut, t);
    case Ease::InQuart:
        return unit(easing::quarticIn, t);
    case Ease::OutQuart:
        return unit(easing::quarticOut, t);
    case Ease::InOutQuart:
        return unit(easing::quarticInOut, t);
    case Ease::InQuint:
        return unit(easing::quinticIn, t);
    case Ease::OutQuint:
        return unit(easing::quinticOut, t);
    case Ease::InOutQuint:
        return unit(easing::quinticInOut, t);
    case Ease::InSine:
        return unit(easing::sinusoidalIn, t);
    case Ease::OutSine:
        return unit(easing::sinusoidalOut, t);
    case Ease::InOutSine:
        return unit(easing::sinusoidalInOut, t);
    case Ease::InExpo:
        return unit(easing::exponentialIn, t);
    case Ease::OutExpo:
        return unit(easing::exponentialOut, t);
    case Ease::InOutExpo:
        return unit(easing::exponentialInOut, t);
    case Ease::InCirc:
        return unit(easing::circularIn, t);
    case Ease::OutCirc:
        return unit(easing::circularOut, t);
    case Ease::InOutCirc:
        return unit(easing::circularInOut, t);
    // Elastic and back curves leave 0..1 on the way: the In forms dip below 0 early, the Out forms
    // pass 1 late. Callers that feed a colour or a fill must allow for that.
    case Ease::InElastic:
        return unit(easing::elasticIn, t);
    case Ease::OutElastic:
        return unit(easing::elasticOut, t);
    case Ease::InOutElastic:
        return unit(easing::elasticInOut, t);
    case Ease::InBack:
        return unit(easing::backIn, t);
    case Ease::OutBack:
        return unit(easing::backOut, t);
    case Ease::InOutBack:
        return unit(easing::backInOut, t);
    case Ease::InBounce:
        return unit(easing::bounceIn, t);
    case Ease::OutBounce:
        return unit(easing::bounceOut, t);
    case Ease::InOutBounce:
        return unit(easing::bounceInOut, t);
    case Ease::Spring:
        return spring(t);
    }
    // Reached only by a value outside the enumerators, such as one cast from a number, which then
    // moves linearly.
    return t;
}

// The match is exact, including case: "EaseInQuad" finds nothing.
std::optional<Ease> Easing::byName(std::string_view name) {
    for (auto& [n, e] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view Easing::name(Ease ease) {
    for (auto& [n, e] : kNames)
        if (e == ease) return n;
    return "linear";
}

} // namespace mh
