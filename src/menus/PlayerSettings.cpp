/*
 * Binds each setting's label, storage key, range and accessors into one table, which the settings
 * screen reads and steps by label. load() resets the live structs and then lays the stored values
 * over them; set() snaps a value, applies it and stores it; shown() turns the live value into
 * text. The live structs hold the truth and the table holds no values, so a getter always reports
 * what is in force now. Preferences are read only in load(), which therefore has to run before
 * stored choices take effect.
 */
#include "menus/PlayerSettings.h"

#include "platform/audio/AudioSettings.h"
#include "platform/core/Log.h"
#include "platform/input/InputBindings.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/CameraSettings.h"
#include "shake/ShakeSettings.h"
#include "state/PrefKeys.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mh {
namespace {

// Stored values are hundredths, so 0.25 and 12.5 survive the integer store exactly.
constexpr float kScale = 100.0f;

// These accessors are called anew inside each lambda, which captures nothing and so converts to
// the plain function pointers an Entry holds.
GraphicsSettings& gfx() {
    return GraphicsSettings::current();
}
AudioSettings& audio() {
    return AudioSettings::current();
}
CameraSettings& cam() {
    return CameraSettings::current();
}

// The window sizes offered when not full screen.
constexpr int kResolutions[][2] = {
    {1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}, {2340, 1080}};

// Needs an exact match of both sides: 1600x900 gives 2. A size that is not in the list reports 1,
// the index of 1280x720.
float resolutionIndex() {
    const glm::ivec2 r = gfx().resolution;
    for (int i = 0; i < int(std::size(kResolutions)); ++i)
        if (kResolutions[i][0] == r.x && kResolutions[i][1] == r.y) return float(i);
    return 1.0f;
}

// Rounds and then clamps, so the index stays inside the array: 2.6 picks 3 (1920x1080) and 7 picks
// 4 (2340x1080).
void setResolution(float index) {
    const int i = std::clamp(int(std::lround(index)), 0, int(std::size(kResolutions)) - 1);
    gfx().resolution = {kResolutions[i][0], kResolutions[i][1]};
}

// Same order as kResolutions, since shown() uses the step index to pick the name.
std::vector<std::string> resolutionNames() {
    std::vector<std::string> out;
    for (const auto& r : kResolutions)
        out.push_back(std::to_string(r[0]) + "x" + std::to_string(r[1]));
    return out;
}

// The initialisers are positional: label, key, min, max, step, choices, getter, setter, unit. A
// choices list may be shorter than the range, as for the camera shake, where only 0 has a name and
// the other steps show as percent.
std::vector<PlayerSettings::Entry> makeEntries() {
    using E = PlayerSettings::Entry;
    return {
        // Display
        E{"Fullscreen",
          prefkeys::SettingsFullscreen,
          0,
          1,
          1,
          {"Off", "On"},
          [] { return gfx().fullscreen ? 1.0f : 0.0f; },
          [](float v) { gfx().fullscreen = v > 0.5f; },
          ""},
        E{"Window size", prefkeys::SettingsResolution, 0, float(std::size(kResolutions) - 1), 1,
          resolutionNames(), resolutionIndex, setResolution, ""},
        E{"VSync",
          prefkeys::SettingsVsync,
          0,
          1,
          1,
          {"Off", "On"},
          [] { return gfx().vsync ? 1.0f : 0.0f; },
          [](float v) { gfx().vsync = v > 0.5f; },
          ""},
        // Graphics
        E{"Shadows",
          prefkeys::SettingsShadows,
          0,
          2,
          1,
          {"Off", "Low", "High"},
          [] { return float(int(gfx().shadows)); },
          [](float v) { gfx().shadows = GraphicsSettings::Shadows(int(std::lround(v))); },
          ""},
        E{"Draw distance",
          prefkeys::SettingsDrawDistance,
          400,
          2000,
          200,
          {},
          [] { return gfx().drawDistance; },
          [](float v) { gfx().drawDistance = v; },
          "m"},
        E{"Scatter",
          prefkeys::SettingsScatter,
          0,
          1,
          0.25f,
          {},
          [] { return gfx().scatterDensity; },
          [](float v) { gfx().scatterDensity = v; },
          "%"},
        // Sound
        E{"Master volume",
          prefkeys::SettingsMasterVolume,
          0,
          1,
          0.1f,
          {},
          [] { return audio().master; },
          [](float v) { audio().master = v; },
          "%"},
        E{"Music volume",
          prefkeys::SettingsMusicVolume,
          0,
          1,
          0.1f,
          {},
          [] { return audio().music; },
          [](float v) { audio().music = v; },
          "%"},
        E{"Effects volume",
          prefkeys::SettingsEffectsVolume,
          0,
          1,
          0.1f,
          {},
          [] { return audio().effects; },
          [](float v) { audio().effects = v; },
          "%"},
        // Camera
        E{"Camera distance",
          prefkeys::SettingsCameraDistance,
          5,
          15,
          1,
          {},
          [] { return cam().distance; },
          [](float v) { cam().distance = v; },
          "m"},
        E{"Camera height",
          prefkeys::SettingsCameraHeight,
          2,
          7,
          0.5f,
          {},
          [] { return cam().height; },
          [](float v) { cam().height = v; },
          "m"},
        E{"Camera shake",
          prefkeys::SettingsShake,
          0,
          1,
          0.25f,
          {"Off"},
          [] { return ShakeSettings::current().strength; },
          [](float v) { ShakeSettings::current().strength = v; },
          "%"},
        // Controls
        E{"Steering speed",
          prefkeys::SettingsSteering,
          1,
          6,
          0.5f,
          {},
          [] { return InputBindings::current().steeringSensitivity; },
          [](float v) { InputBindings::current().steeringSensitivity = v; },
          ""},
    };
}

// Counts steps from min, not from zero: a draw distance of 1130 is 3.65 steps above 400, rounds to
// 4 and becomes 1200.
float snapped(const PlayerSettings::Entry& e, float value) {
    // NaN would pass through the clamp, so a value that is not finite is replaced by the live one
    // first.
    if (!std::isfinite(value)) value = e.get();
    value = std::clamp(value, e.min, e.max);
    if (e.step > 0.0f) value = e.min + std::round((value - e.min) / e.step) * e.step;
    // Rounding to a step can land above max when the range is not a whole number of steps, or by
    // float error, hence the second clamp.
    return std::clamp(value, e.min, e.max);
}

} // namespace

// Built on the first call and never changed afterwards, so pointers returned by find() stay valid
// for the rest of the run.
const std::vector<PlayerSettings::Entry>& PlayerSettings::entries() {
    static const std::vector<Entry> all = makeEntries();
    return all;
}

// The match is exact, including case, so a label used by the screen must be spelled as in the
// table.
const PlayerSettings::Entry* PlayerSettings::find(std::string_view label) {
    for (const Entry& e : entries())
        if (e.label == label) return &e;
    return nullptr;
}

void PlayerSettings::load() {
    // A run starts from the defaults; only what the player chose is stored.
    // The window's mode and size belong to the run that opened it (its command line).
    GraphicsSettings& g = GraphicsSettings::current();
    // The window fields are copied out before the whole struct is overwritten. They keep their
    // running values unless a stored entry replaces them in the loop below.
    GraphicsSettings fresh;
    fresh.fullscreen = g.fullscreen;
    fresh.resolution = g.resolution;
    fresh.vsync = g.vsync;
    g = fresh;
    AudioSettings::current() = AudioSettings{};
    CameraSettings::current() = CameraSettings{};
    ShakeSettings::current() = ShakeSettings{};
    InputBindings::current() = InputBindings{};
    // Comes after the reset, which would wipe the loaded bindings, and before the loop, so a
    // stored steering speed has the last word.
    InputBindings::load();
    for (const Entry& e : entries()) {
        if (!Prefs::hasKey(e.key)) continue;
        const float value = static_cast<float>(Prefs::getInt(e.key)) / kScale;
        // The small margin keeps a value at the very end of its range from being rejected for
        // float error; snapped() then pulls it back inside.
        if (value < e.min - 1e-3f || value > e.max + 1e-3f) {
            Log::error("The stored setting " + e.key.name() + " = " + std::to_string(value) +
                       " is out of its range; keeping the default.");
            continue;
        }
        // Calls the entry's own setter rather than PlayerSettings::set, so loading writes nothing
        // back to the preferences.
        e.set(snapped(e, value));
    }
}

void PlayerSettings::set(const Entry& e, float value) {
    value = snapped(e, value);
    e.set(value);
    // Rounding matters here: 0.7 times 100 can come out just under 70 in floats, and a plain cast
    // would then store 69.
    Prefs::setInt(e.key, static_cast<int>(std::lround(value * kScale)));
}

std::string PlayerSettings::shown(const Entry& e) {
    const float v = e.get();
    // The value's step number doubles as the index into the names: shadows at 2 give (2 - 0) / 1 =
    // 2, "High". Camera shake at 0.25 gives 1, past its single name, so it falls through to "25%".
    const int index = e.step > 0.0f ? static_cast<int>(std::lround((v - e.min) / e.step)) : 0;
    if (index >= 0 && index < static_cast<int>(e.choices.size())) return e.choices[index];
    char text[32];
    // %g drops trailing zeros, so 9 reads "9 m" and 4.5 reads "4.5 m"; a figure without a unit
    // keeps one decimal, as in "3.0".
    if (e.unit == "%")
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::lround(v * 100.0f)));
    else if (e.unit == "m")
        std::snprintf(text, sizeof text, "%g m", static_cast<double>(v));
    else
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

} // namespace mh
