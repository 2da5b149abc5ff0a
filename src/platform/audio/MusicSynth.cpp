#include "platform/audio/MusicSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace mh {
namespace {

constexpr double kRate = 44100.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

/// Deterministic noise, the same on every machine.
struct Noise {
    std::uint32_t state = 0x9e3779b9u;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

enum class Voice { Bass, Lead, Chord, Kick, Snare, Hat };

/// Harmonic weights of the pitched voices: the bass leans on low partials, the lead on odd
/// ones (a hollow, square-like tone), the chords are nearly pure.
double partialLevel(Voice v, int n) {
    switch (v) {
    case Voice::Bass:
        return 1.0 / (n * n * 0.6 + 0.4);
    case Voice::Lead:
        return n % 2 == 1 ? 1.0 / n : 0.15 / n;
    case Voice::Chord:
        return n == 1 ? 1.0 : (n == 2 ? 0.25 : 0.0);
    default:
        return 0.0;
    }
}

void pitched(std::vector<double>& out, Voice v, double start, double length, int midi,
             double level) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    const double f = hz(midi);
    const double attack = v == Voice::Chord ? 0.04 : 0.006;
    const double decay = v == Voice::Bass ? 5.0 : (v == Voice::Lead ? 3.0 : 1.5);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double tail = length - t;
        double env = std::min(1.0, t / attack) * std::exp(-decay * t);
        env *= std::min(1.0, tail / 0.02); // released to rest before the note's end
        double wave = 0.0;
        for (int n = 1; n <= 7; ++n) {
            const double w = partialLevel(v, n);
            if (w > 0.0 && f * n < 12000.0) wave += w * std::sin(kTwoPi * f * n * t);
        }
        out[first + i] += level * env * wave;
    }
}

void drum(std::vector<double>& out, Noise& noise, Voice v, double start, double level) {
    const double length = v == Voice::Kick ? 0.22 : (v == Voice::Snare ? 0.16 : 0.05);
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    double phase = 0.0, low = 0.0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double fade = std::min(1.0, (length - t) / 0.01);
        double s = 0.0;
        if (v == Voice::Kick) {
            // A sine falling from 130 to 45 Hz: the thump.
            const double f = 45.0 + 85.0 * std::exp(-t * 30.0);
            phase += kTwoPi * f / kRate;
            s = std::sin(phase) * std::exp(-t * 14.0);
        } else if (v == Voice::Snare) {
            phase += kTwoPi * 185.0 / kRate;
            s = (0.7 * noise.next() + 0.5 * std::sin(phase)) * std::exp(-t * 22.0);
        } else {
            // Noise with its lows taken out: a closed hat.
            const double n = noise.next();
            low += (n - low) * 0.25;
            s = (n - low) * std::exp(-t * 70.0);
        }
        out[first + i] += level * fade * s;
    }
}

/// Scales the mix so its loudest sample sits at `peak` (the caller's clip peak is 1).
void normalise(std::vector<double>& out, double peak) {
    double loudest = 0.0;
    for (double v : out)
        loudest = std::max(loudest, std::abs(v));
    if (loudest > 0.0)
        for (double& v : out)
            v *= peak / loudest;
}

} // namespace

void MusicSynth::menuTune(std::vector<double>& out) {
    out.assign(static_cast<std::size_t>(kMenuSeconds * kRate), 0.0);
    const double beat = 60.0 / 96.0; // four beats fill the 2.5 s
    Noise noise;
    // C major: an arpeggio up over I and IV, a turn over V, home on I.
    const int lead[] = {72, 76, 79, 77, 81, 79, 74, 72};
    for (int i = 0; i < 8; ++i)
        pitched(out, Voice::Lead, i * beat / 2, beat / 2 * 0.95, lead[i], 0.45);
    const int roots[] = {48, 53, 55, 48};
    for (int i = 0; i < 4; ++i) {
        const double len = i == 3 ? beat * 0.96 : beat * 0.9;
        pitched(out, Voice::Bass, i * beat, len, roots[i], 0.8);
        for (int third : {12, 16, 19})
            pitched(out, Voice::Chord, i * beat, len, roots[i] + third, 0.12);
        drum(out, noise, i % 2 == 0 ? Voice::Kick : Voice::Snare, i * beat, 0.6);
        drum(out, noise, Voice::Hat, i * beat + beat / 2, 0.25);
    }
    normalise(out, 0.9);
}

void MusicSynth::drivingLoop(std::vector<double>& out) {
    out.assign(static_cast<std::size_t>(kDrivingSeconds * kRate), 0.0);
    const double beat = 0.5; // 120 bpm
    const double bar = 4 * beat;
    Noise noise;
    // Am F C G, each chord two bars; the bass drives in eighths on the root and its octave.
    struct Chord {
        int root;
        int third; // 3 minor, 4 major
    };
    const Chord chords[] = {{45, 3}, {41, 4}, {48, 4}, {43, 4}};
    const int motif[] = {69, 72, 76, 74, 72, 69, 67, 69}; // over every second bar
    for (int b = 0; b < 8; ++b) {
        const Chord& chord = chords[b / 2];
        const double t0 = b * bar;
        for (int e = 0; e < 8; ++e)
            pitched(out, Voice::Bass, t0 + e * beat / 2, beat / 2 * 0.85,
                    chord.root + (e % 4 == 2 ? 12 : 0), 0.7);
        for (int step : {12, 12 + chord.third, 19})
            pitched(out, Voice::Chord, t0, bar * 0.97, chord.root + step, 0.08);
        for (int k = 0; k < 4; ++k) {
            drum(out, noise, k % 2 == 0 ? Voice::Kick : Voice::Snare, t0 + k * beat, 0.6);
            drum(out, noise, Voice::Hat, t0 + k * beat + beat / 2, 0.22);
        }
        if (b % 2 == 1)
            for (int n = 0; n < 8; ++n)
                pitched(out, Voice::Lead, t0 + n * beat / 2, beat / 2 * 0.9,
                        motif[n] + (b == 7 && n == 7 ? -2 : 0), 0.35);
    }
    normalise(out, 0.85);
}

} // namespace mh
