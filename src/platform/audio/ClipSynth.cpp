#include "platform/audio/ClipSynth.h"

#include "platform/audio/MusicSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mh {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// One tone: a frequency glide from `fromHz` to `toHz`, with a few harmonics for colour.
struct Tone {
    double start;    // seconds into the clip
    double duration; // seconds
    double fromHz;
    double toHz;
    double level;            // 0..1 of the clip's peak
    double brightness = 0.3; // weight of the 2nd and 3rd harmonics
};

/// Looping clips are built from whole-hertz partials over whole seconds, so the last sample
/// leads straight back into the first.
struct Partial {
    double hz;
    double level;
};

struct Recipe {
    std::string_view name;
    double seconds;
    bool loop;
    std::vector<Tone> tones;       // one-shots
    std::vector<Partial> partials; // loops
    double throbHz = 0;            // loops: the slow pulse of an engine
    double throbDepth = 0;
    /// Clips that are more than tones and partials make their own samples (and their length).
    void (*make)(std::vector<double>&) = nullptr;
};

/// Attack and release keep every tone at rest at both ends, so nothing clicks.
double envelope(double t, double duration) {
    constexpr double kAttack = 0.004;
    const double release = std::min(0.03, duration * 0.3);
    if (t < kAttack) return t / kAttack;
    const double decay = std::exp(-2.5 * t / duration);
    const double tail = duration - t;
    return tail < release ? decay * tail / release : decay;
}

void addTone(std::vector<double>& out, const Tone& tone) {
    const auto first = static_cast<std::size_t>(tone.start * ClipSynth::kSampleRate);
    const auto count = static_cast<std::size_t>(tone.duration * ClipSynth::kSampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / ClipSynth::kSampleRate;
        const double hz = tone.fromHz + (tone.toHz - tone.fromHz) * (t / tone.duration);
        const double wave = std::sin(phase) + tone.brightness * (0.6 * std::sin(2 * phase) +
                                                                 0.4 * std::sin(3 * phase));
        out[first + i] += tone.level * envelope(t, tone.duration) * wave / (1 + tone.brightness);
        phase += kTwoPi * hz / ClipSynth::kSampleRate;
    }
}

void addLoop(std::vector<double>& out, const Recipe& r) {
    double total = 0;
    for (const Partial& p : r.partials)
        total += p.level;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / ClipSynth::kSampleRate;
        double wave = 0;
        for (const Partial& p : r.partials)
            wave += p.level * std::sin(kTwoPi * p.hz * t);
        // The pulse rides on a sine too, so the loop point stays at rest.
        const double throb = 1 - r.throbDepth * (0.5 + 0.5 * std::cos(kTwoPi * r.throbHz * t));
        out[i] += throb * wave / total;
    }
}

/// Deterministic noise, the same on every machine.
struct Noise {
    std::uint32_t state;
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

/// `seconds` of noise through a one-pole low-pass of `cutoffHz` (minus a second one at
/// `lowCutHz`, for a band), filtered round the loop twice so the end runs into the start.
std::vector<double> noiseLoop(double seconds, double cutoffHz, double lowCutHz,
                              std::uint32_t seed) {
    std::vector<double> white(static_cast<std::size_t>(seconds * ClipSynth::kSampleRate));
    Noise noise{seed};
    for (double& v : white)
        v = noise.next();
    auto pass = [&](double hz) {
        const double a = 1.0 - std::exp(-kTwoPi * hz / ClipSynth::kSampleRate);
        std::vector<double> out(white.size());
        double y = 0;
        for (int round = 0; round < 2; ++round)
            for (std::size_t i = 0; i < white.size(); ++i)
                out[i] = y += (white[i] - y) * a;
        return out;
    };
    std::vector<double> band = pass(cutoffHz);
    if (lowCutHz > 0) {
        const std::vector<double> low = pass(lowCutHz);
        for (std::size_t i = 0; i < band.size(); ++i)
            band[i] -= low[i];
    }
    double peak = 0;
    for (double v : band)
        peak = std::max(peak, std::abs(v));
    for (double& v : band)
        v /= peak > 0 ? peak : 1;
    return band;
}

/// A loop that must start and end at rest: faded in and out over a few milliseconds, which
/// at the join is too short to hear as a gap.
void restAtTheEnds(std::vector<double>& out) {
    const std::size_t ramp = std::min<std::size_t>(out.size() / 2, ClipSynth::kSampleRate / 200);
    for (std::size_t i = 0; i < ramp; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(ramp);
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
}

/// Tyres scrubbing over a hard surface: a hiss in the upper band with a faint squeal on top.
void skid(std::vector<double>& out) {
    out = noiseLoop(1.0, 4000, 900, 11);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / ClipSynth::kSampleRate;
        out[i] = 0.7 * out[i] +
                 0.25 * std::sin(kTwoPi * 1100 * t) * (0.6 + 0.4 * std::sin(kTwoPi * 5 * t));
    }
    restAtTheEnds(out);
}

/// Wheels churning mud: low, thick noise that gloops a few times a second.
void mudWheel(std::vector<double>& out) {
    out = noiseLoop(1.0, 350, 40, 23);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / ClipSynth::kSampleRate;
        out[i] *= 0.55 + 0.45 * std::sin(kTwoPi * 6 * t) * std::sin(kTwoPi * 2 * t);
    }
    restAtTheEnds(out);
}

/// Driving through water: a broad wash rising and falling like a bow wave.
void splash(std::vector<double>& out) {
    out = noiseLoop(2.0, 1800, 120, 37);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / ClipSynth::kSampleRate;
        out[i] *= 0.6 + 0.25 * std::sin(kTwoPi * 3 * t) + 0.15 * std::sin(kTwoPi * 7 * t);
    }
    restAtTheEnds(out);
}

/// A knock: a short crack of noise over a low thump; `thumpHz` and the lengths set its weight.
void knock(std::vector<double>& out, double seconds, double thumpHz, double crack,
           std::uint32_t seed) {
    out.assign(static_cast<std::size_t>(seconds * ClipSynth::kSampleRate), 0.0);
    Noise noise{seed};
    double phase = 0, low = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / ClipSynth::kSampleRate;
        const double f = thumpHz * (0.6 + 0.4 * std::exp(-t * 20));
        phase += kTwoPi * f / ClipSynth::kSampleRate;
        low += (noise.next() - low) * 0.3;
        const double fade = std::min(1.0, (seconds - t) / 0.02) * std::min(1.0, t / 0.002);
        out[i] = fade * (std::sin(phase) * std::exp(-t * 9) + crack * low * std::exp(-t * 45));
    }
}
void crash(std::vector<double>& out) {
    knock(out, 0.5, 70, 1.6, 41);
}
void thud(std::vector<double>& out) {
    knock(out, 0.4, 55, 0.5, 43);
}

void menuTune(std::vector<double>& out) {
    MusicSynth::menuTune(out);
}
void drivingLoop(std::vector<double>& out) {
    MusicSynth::drivingLoop(out);
}

std::vector<Tone> melody(const std::vector<double>& hz, double step, double level) {
    std::vector<Tone> tones;
    for (std::size_t i = 0; i < hz.size(); ++i)
        tones.push_back({static_cast<double>(i) * step, step * 0.95, hz[i], hz[i], level, 0.2});
    return tones;
}

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> table = [] {
        std::vector<Recipe> t;
        t.push_back({"click", 0.03, false, {{0, 0.03, 1800, 1200, 0.6, 0.5}}, {}});
        t.push_back({"coin",
                     0.35,
                     false,
                     {{0, 0.09, 988, 988, 0.8, 0.25}, {0.08, 0.27, 1319, 1319, 1.0, 0.25}},
                     {}});
        t.push_back({"checkpoint",
                     0.38,
                     false,
                     {{0, 0.10, 784, 784, 0.8, 0.3}, {0.09, 0.29, 1175, 1175, 1.0, 0.3}},
                     {}});
        t.push_back({"countdown", 0.18, false, {{0, 0.18, 440, 440, 0.9, 0.2}}, {}});
        t.push_back({"go", 0.45, false, {{0, 0.45, 880, 880, 1.0, 0.2}}, {}});
        {
            // Up the major triad and hold the octave.
            Recipe r{"finish", 1.0, false, melody({523.25, 659.25, 783.99}, 0.13, 0.85), {}};
            r.tones.push_back({0.39, 0.61, 1046.5, 1046.5, 0.65, 0.3});
            r.tones.push_back({0.39, 0.61, 523.25, 523.25, 0.35, 0.3});
            t.push_back(std::move(r));
        }
        t.push_back({"fail", 0.9, false, {{0, 0.9, 440, 110, 1.0, 0.4}}, {}});
        t.push_back(
            {"engine", 1.0, true, {}, {{55, 1.0}, {110, 0.6}, {165, 0.35}, {220, 0.15}}, 8, 0.35});
        t.push_back(
            {"mud_rev", 1.0, true, {}, {{70, 1.0}, {140, 0.7}, {210, 0.4}, {350, 0.15}}, 12, 0.5});
        // An engine under load: the same firing note as "engine" with a rasp of odd partials.
        t.push_back(
            {"engine_load",
             1.0,
             true,
             {},
             {{55, 1.0}, {110, 0.5}, {165, 0.6}, {220, 0.2}, {275, 0.45}, {385, 0.3}, {495, 0.15}},
             16,
             0.3});
        t.push_back({"skid", 1.0, true, {}, {}, 0, 0, skid});
        t.push_back({"mud_wheel", 1.0, true, {}, {}, 0, 0, mudWheel});
        t.push_back({"splash", 2.0, true, {}, {}, 0, 0, splash});
        t.push_back({"crash", 0.5, false, {}, {}, 0, 0, crash});
        t.push_back({"thud", 0.4, false, {}, {}, 0, 0, thud});
        t.push_back({"menu_music", MusicSynth::kMenuSeconds, false, {}, {}, 0, 0, menuTune});
        t.push_back({"drive_music", MusicSynth::kDrivingSeconds, true, {}, {}, 0, 0, drivingLoop});
        return t;
    }();
    return table;
}

const Recipe& blip() {
    static const Recipe r{"", 0.06, false, {{0, 0.06, 660, 660, 0.6, 0.1}}, {}};
    return r;
}

const Recipe* find(std::string_view name) {
    for (const Recipe& r : recipes())
        if (r.name == name) return &r;
    return nullptr;
}

} // namespace

std::vector<std::int16_t> ClipSynth::synthesize(std::string_view name) {
    const Recipe* found = find(name);
    const Recipe& r = found ? *found : blip();
    std::vector<double> mix(static_cast<std::size_t>(r.seconds * kSampleRate), 0.0);
    if (r.make) r.make(mix);
    for (const Tone& tone : r.tones)
        addTone(mix, tone);
    if (!r.partials.empty()) addLoop(mix, r);

    std::vector<std::int16_t> out(mix.size());
    std::transform(mix.begin(), mix.end(), out.begin(), [](double v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * kPeak));
    });
    return out;
}

bool ClipSynth::isKnown(std::string_view name) {
    return find(name) != nullptr;
}

bool ClipSynth::isLoop(std::string_view name) {
    const Recipe* r = find(name);
    return r && r->loop;
}

std::vector<std::string> ClipSynth::names() {
    std::vector<std::string> out;
    for (const Recipe& r : recipes())
        out.emplace_back(r.name);
    return out;
}

} // namespace mh
