/*
 * Holds the run's key bindings, answers whether an action's controls are held, pressed or taken,
 * and converts the bindings to and from their stored text. One table of names and member pointers
 * drives lookup, writing and parsing, so the three agree on the action names. Loading parses into
 * a fresh set of defaults and replaces the current bindings only when the whole text was good.
 */
#include "platform/input/InputBindings.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "platform/store/SettingsKeys.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace mh {
namespace {

using Member = Binding InputBindings::*;
// These names are the stored format: renaming one makes fromText() reject text saved under the old
// name. A new Binding needs a row here to be found and saved.
constexpr std::array<std::pair<std::string_view, Member>, 10> kActions{{
    {"steerLeft", &InputBindings::steerLeft},
    {"steerRight", &InputBindings::steerRight},
    {"throttle", &InputBindings::throttle},
    {"brake", &InputBindings::brake},
    {"handbrake", &InputBindings::handbrake},
    {"reset", &InputBindings::reset},
    {"camera", &InputBindings::camera},
    {"pause", &InputBindings::pause},
    {"confirm", &InputBindings::confirm},
    {"back", &InputBindings::back},
}};

// An empty name marks an unbound slot and never counts as held; the two helpers below treat it
// alike.
bool heldKey(const std::string& name) {
    return !name.empty() && Input::getKey(name);
}
bool pressedKey(const std::string& name) {
    return !name.empty() && Input::getKeyDown(name);
}
bool takenKey(const std::string& name) {
    return !name.empty() && Input::takeKeyDown(name);
}

// The whole text must be a number, so "3x" and an empty string fail. from_chars also accepts "inf"
// and "nan", hence the finite check.
std::optional<float> number(std::string_view text) {
    float v = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Splits at the first `sep`; the rest is empty when there is none.
std::pair<std::string_view, std::string_view> cut(std::string_view s, char sep) {
    auto at = s.find(sep);
    if (at == std::string_view::npos) return {s, {}};
    return {s.substr(0, at), s.substr(at + 1)};
}

} // namespace

bool Binding::held() const {
    return heldKey(key) || heldKey(altKey) || heldKey(pad);
}
bool Binding::pressed() const {
    return pressedKey(key) || pressedKey(altKey) || pressedKey(pad);
}
bool Binding::take() const {
    // Each control is taken before the results are combined. A short-circuiting || would stop at
    // the first hit and leave a second control's press for another taker.
    const bool k = takenKey(key), alt = takenKey(altKey), p = takenKey(pad);
    return k || alt || p;
}

InputBindings& InputBindings::current() {
    static InputBindings bindings;
    return bindings;
}

// The pointer leads into this object, so writing through it changes the binding; an unknown name
// gives nullptr.
Binding* InputBindings::find(std::string_view action) {
    for (auto& [name, member] : kActions)
        if (name == action) return &(this->*member);
    return nullptr;
}

// An unbound slot leaves its field empty, as in "handbrake=Space,,Pad X". Names are written
// unescaped, so one containing a comma or newline would not read back.
std::string InputBindings::toText() const {
    std::string out;
    for (auto& [name, member] : kActions) {
        const Binding& b = this->*member;
        out += std::string(name) + '=' + b.key + ',' + b.altKey + ',' + b.pad + '\n';
    }
    out += "steeringSensitivity=" + std::to_string(steeringSensitivity) + '\n';
    out += "stickDeadZone=" + std::to_string(stickDeadZone) + '\n';
    return out;
}

std::optional<InputBindings> InputBindings::fromText(std::string_view text) {
    // Starts from the defaults, so an action without a line keeps its default controls; if a name
    // comes twice, the later line wins.
    InputBindings b;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        Log::error("Stored key bindings, line " + std::to_string(lineNumber) + ": " + why +
                   "; the default bindings stay.");
        return std::nullopt;
    };
    while (!text.empty()) {
        auto [line, rest] = cut(text, '\n');
        text = rest;
        ++lineNumber;
        if (line.empty()) continue;
        auto [name, value] = cut(line, '=');
        if (name == "steeringSensitivity" || name == "stickDeadZone") {
            auto v = number(value);
            if (!v || *v < 0.0f || (name == "stickDeadZone" && *v >= 1.0f))
                return fail("\"" + std::string(value) + "\" is no usable " + std::string(name));
            (name == "steeringSensitivity" ? b.steeringSensitivity : b.stickDeadZone) = *v;
            continue;
        }
        Binding* target = b.find(name);
        if (!target) return fail("no action \"" + std::string(name) + "\"");
        // For "Space,,Pad X" the first cut gives "Space" and ",Pad X", the second an empty
        // alternative and "Pad X". Fields left off the end become empty, and a comma still in the
        // last one means a fourth control.
        auto [key, keys] = cut(value, ',');
        auto [alt, pad] = cut(keys, ',');
        if (pad.find(',') != std::string_view::npos) return fail("more than three controls");
        *target = Binding{std::string(key), std::string(alt), std::string(pad)};
    }
    return b;
}

void InputBindings::load() {
    const std::string stored = Prefs::getString(prefkeys::InputBindings);
    // Nothing stored is no error, so it returns before the parser and logs nothing.
    if (stored.empty()) return;
    if (auto b = fromText(stored)) current() = std::move(*b);
}

void InputBindings::save() {
    Prefs::setString(prefkeys::InputBindings, current().toText());
}

} // namespace mh
