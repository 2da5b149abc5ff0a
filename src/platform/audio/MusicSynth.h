#pragma once

#include <vector>

namespace mh {

/// The game's two pieces of music, written note by note and played by small additive
/// instruments (a plucked bass, a square-ish lead, soft chords) over a synthesized drum kit.
/// Every note dies out inside the piece, so each ends at rest and a loop joins seamlessly.
class MusicSynth {
public:
    /// The menu's tune: one bar of 96 bpm, 2.5 s, made for the menu's show cycle, which lets it
    /// sound for 2.5 s and starts it again from the top every 9 s. It closes on the tonic.
    static constexpr double kMenuSeconds = 2.5;
    static void menuTune(std::vector<double>& out);
    /// The driving loop: eight bars of 120 bpm in A minor, 16 s, repeating while a level plays.
    static constexpr double kDrivingSeconds = 16.0;
    static void drivingLoop(std::vector<double>& out);
};

} // namespace mh
