#include "platform/audio/AudioMixPlan.h"

#include <algorithm>

namespace mh {

std::vector<AudioMixAction> AudioMixPlan::update(const std::vector<AudioSourceState>& live) {
    using Kind = AudioMixAction::Kind;
    std::vector<AudioMixAction> actions;
    ++frame_;
    for (const AudioSourceState& s : live) {
        auto [it, isNew] = tracked_.try_emplace(key(s.id));
        Tracked& t = it->second;
        t.id = s.id;
        t.seenFrame = frame_;
        // A source seen for the first time may already play (play on awake): that counts as
        // a start, since no sound was made for it yet.
        const bool replayed = s.playCount > t.playCount || (isNew && s.playing);
        if (s.playing && replayed) {
            actions.push_back({Kind::Start, s.id, s.clip, s.gain, s.loop});
        } else if (!s.playing && t.playing) {
            actions.push_back({Kind::Stop, s.id, {}, s.gain, s.loop});
        } else if (s.playing && (s.gain != t.gain || s.loop != t.loop)) {
            actions.push_back({Kind::Update, s.id, {}, s.gain, s.loop});
        }
        t.playCount = s.playCount;
        t.playing = s.playing;
        t.gain = s.gain;
        t.loop = s.loop;
    }
    // Sorted by handle so the order of the releases never depends on the hash map.
    std::vector<HandleId> gone;
    for (const auto& [k, t] : tracked_)
        if (t.seenFrame != frame_) gone.push_back(t.id);
    std::sort(gone.begin(), gone.end(), [](HandleId a, HandleId b) { return key(a) < key(b); });
    for (HandleId id : gone) {
        tracked_.erase(key(id));
        actions.push_back({Kind::Release, id, {}, 1.0f, false});
    }
    return actions;
}

} // namespace mh
