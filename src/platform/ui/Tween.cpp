/*
 * Turns each tween call into a track for the TweenRunner on the target, which is added when
 * absent; the runner's update() does the animating. The from calls read the resting value, write
 * the start value at once and then add the track. moveTo sets no value itself and leaves its start
 * to be read after the delay.
 */
#include "platform/ui/Tween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/TweenRunner.h"

#include <string>

namespace mh {
namespace {

TweenRunner& runnerOf(GameObject& go) {
    if (auto* r = go.getComponent<TweenRunner>()) return *r;
    return go.addComponent<TweenRunner>();
}

TweenRunner::Track trackFor(GameObject& go, TweenRunner::Property property, const TweenOptions& o) {
    TweenRunner::Track t;
    t.property = property;
    t.local = property == TweenRunner::Property::Scale || o.local;
    t.axes[0] = o.x.has_value();
    t.axes[1] = o.y.has_value();
    t.axes[2] = o.z.has_value();
    t.time = o.time;
    t.delay = o.delay;
    t.ignoreTimeScale = o.ignoreTimeScale;
    if (auto e = Easing::byName(o.easing)) {
        t.ease = *e;
    } else {
        Log::error("Tween on \"" + go.name() + "\": no easing named \"" + std::string(o.easing) +
                   "\"; easeOutExpo is used.");
        t.ease = Ease::OutExpo;
    }
    return t;
}

glm::vec3 given(const TweenOptions& o, glm::vec3 base) {
    if (o.x) base.x = *o.x;
    if (o.y) base.y = *o.y;
    if (o.z) base.z = *o.z;
    return base;
}

void from(GameObject& go, TweenRunner::Property property, const TweenOptions& o) {
    TweenRunner& runner = runnerOf(go);
    TweenRunner::Track t = trackFor(go, property, o);
    runner.finish(property); // so the laid-out value is read, not a replaced tween's midpoint
    t.to = runner.read(property, t.local);
    // With a resting y of 100 and only y = -2000 given, y runs from -2000 to 100, while x and z
    // are equal at both ends.
    t.from = given(o, t.to);
    Transform& tr = go.transform();
    // Written now, not at the first update, so the object does not show at its resting place
    // during the delay.
    if (property == TweenRunner::Property::Scale)
        tr.setLocalScale(t.from);
    else if (t.local)
        tr.setLocalPosition(t.from);
    else
        tr.setPosition(t.from);
    runner.add(t);
}

} // namespace

void Tween::scaleFrom(GameObject& target, const TweenOptions& options) {
    from(target, TweenRunner::Property::Scale, options);
}

void Tween::moveFrom(GameObject& target, const TweenOptions& options) {
    from(target, TweenRunner::Property::Position, options);
}

void Tween::moveTo(GameObject& target, const TweenOptions& options) {
    TweenRunner& runner = runnerOf(target);
    TweenRunner::Track t = trackFor(target, TweenRunner::Property::Position, options);
    t.fromAtStart = true;
    // The zeros of coordinates not given are never written, as their axes are off.
    t.to = given(options, glm::vec3(0.0f));
    runner.add(t);
}

} // namespace mh
