/*
 * Steps the object's tracks, at most one per property because add() finishes the old one first. A
 * track waits out its delay, reads its start value then if it is a moveTo, writes eased values and
 * is erased on reaching its end value. Reads and writes use the track's own space, local or world.
 */
#include "platform/ui/TweenRunner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace mh {

glm::vec3 TweenRunner::read(Property property, bool local) const {
    const Transform& t = gameObject().transform();
    if (property == Property::Scale) return t.localScale();
    return local ? t.localPosition() : t.position();
}

void TweenRunner::write(const Track& track, const glm::vec3& value) {
    Transform& t = gameObject().transform();
    // Starts from the current value, so coordinates the track does not drive keep what others
    // wrote to them.
    glm::vec3 v = read(track.property, track.local);
    for (int i = 0; i < 3; ++i)
        if (track.axes[i]) v[i] = value[i];
    if (track.property == Property::Scale) {
        t.setLocalScale(v);
    } else if (track.local) {
        t.setLocalPosition(v);
    } else {
        t.setPosition(v);
        // A parent scaled to nothing has no inverse: leave the object where it was.
        const glm::vec3& local = t.localPosition();
        if (!std::isfinite(local.x) || !std::isfinite(local.y) || !std::isfinite(local.z))
            t.setLocalPosition(glm::vec3(0.0f));
    }
}

void TweenRunner::finish(Property property) {
    auto it = std::find_if(tracks_.begin(), tracks_.end(),
                           [&](const Track& t) { return t.property == property; });
    if (it == tracks_.end()) return;
    Track done = *it;
    tracks_.erase(it);
    if (done.fromAtStart && !done.started) return; // a moveTo that never began has moved nothing
    write(done, done.to);
}

void TweenRunner::add(const Track& track) {
    finish(track.property);
    tracks_.push_back(track);
}

void TweenRunner::update() {
    // By index: tracks that end are erased as the loop goes.
    for (std::size_t i = 0; i < tracks_.size();) {
        Track& tr = tracks_[i];
        tr.elapsed += tr.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (tr.elapsed < tr.delay) {
            ++i;
            continue;
        }
        if (!tr.started) {
            tr.started = true;
            if (tr.fromAtStart) tr.from = read(tr.property, tr.local);
        }
        // elapsed includes the delay: at 1.5 with delay 0.5 and time 2, t is 0.5. A time of zero
        // gives 1, so the track ends at once with no division by zero.
        float t = tr.time > 0.0f ? (tr.elapsed - tr.delay) / tr.time : 1.0f;
        if (t >= 1.0f) {
            // Copied because after the erase tr no longer names this track; i stays put, as the
            // next track moves into its slot.
            Track done = tr;
            tracks_.erase(tracks_.begin() + static_cast<long>(i));
            write(done, done.to);
            continue;
        }
        float s = Easing::apply(tr.ease, t);
        write(tr, tr.from + (tr.to - tr.from) * s);
        ++i;
    }
}

} // namespace mh
