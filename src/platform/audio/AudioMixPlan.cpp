#include "platform/audio/AudioMixPlan.h"

#include <algorithm>

namespace mh {

const std::vector<AudioMixAction>& AudioMixPlan::update(const std::vector<AudioSourceState>& live) {
    using Kind = AudioMixAction::Kind;
    actions_.clear();
    ++frame_;
    auto action = [](Kind kind, const AudioSourceState& s) {
        return AudioMixAction{kind,    s.id,      s.clip,     s.gain,        s.loop,
                              s.pitch, s.spatial, s.position, s.nearDistance};
    };
    for (const AudioSourceState& s : live) {
        auto [it, isNew] = tracked_.try_emplace(s.id);
        Tracked& t = it->second;
        t.id = s.id;
        t.seenFrame = frame_;
        // A source seen for the first time may already play (play on awake): that counts as
        // a start, since no sound was made for it yet.
        const bool replayed = s.playCount > t.playCount || (isNew && s.playing);
        if (s.playing && replayed) {
            actions_.push_back(action(Kind::Start, s));
        } else if (!s.playing && t.playing) {
            actions_.push_back(action(Kind::Stop, s));
            actions_.back().clip = {};
        } else if (s.playing && (s.gain != t.gain || s.loop != t.loop || s.pitch != t.pitch ||
                                 (s.spatial && s.position != t.position))) {
            actions_.push_back(action(Kind::Update, s));
            actions_.back().clip = {};
        }
        t.playCount = s.playCount;
        t.playing = s.playing;
        t.gain = s.gain;
        t.loop = s.loop;
        t.pitch = s.pitch;
        t.position = s.position;
    }
    // Sorted by handle so the order of the releases never depends on the hash map.
    gone_.clear();
    for (const auto& [k, t] : tracked_)
        if (t.seenFrame != frame_) gone_.push_back(t.id);
    std::sort(gone_.begin(), gone_.end());
    for (HandleId id : gone_) {
        tracked_.erase(id);
        actions_.push_back({Kind::Release, id, {}, 1.0f, false});
    }
    return actions_;
}

} // namespace mh
