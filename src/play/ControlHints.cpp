#include "play/ControlHints.h"

#include <array>
#include <string_view>

namespace mh {
namespace {

std::string keyName(const std::string& key) {
    if (key == "Escape") return "Esc";
    if (key == "Return") return "Enter";
    return key;
}

// Return and Escape give "Enter/Esc". With one key empty the other stands alone, and with both
// empty the result is empty.
std::string keys(const Binding& b) {
    if (b.key.empty()) return keyName(b.altKey);
    if (b.altKey.empty()) return keyName(b.key);
    return keyName(b.key) + "/" + keyName(b.altKey);
}

// rfind from position 0 can match only at the start, so a name without the prefix comes back
// whole.
std::string pad(const Binding& b) {
    // "Pad A" reads "A" on a line that already says it is the gamepad.
    return b.pad.rfind("Pad ", 0) == 0 ? b.pad.substr(4) : b.pad;
}

// These point into b, so the array must not outlive the bindings passed in. sameControls walks two
// such arrays in step: a binding left out here could change without the hint being rewritten.
std::array<const Binding*, 10> actions(const InputBindings& b) {
    return {&b.steerLeft, &b.steerRight, &b.throttle, &b.brake,   &b.handbrake,
            &b.reset,     &b.camera,     &b.pause,    &b.confirm, &b.back};
}

// Compared field by field, so a steady screen builds no text per frame.
bool sameControls(const InputBindings& a, const InputBindings& b) {
    const auto x = actions(a), y = actions(b);
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i]->key != y[i]->key || x[i]->altKey != y[i]->altKey || x[i]->pad != y[i]->pad)
            return false;
    return true;
}

// Each control with its job is one unbreakable piece ("R reset"), joined by no-break spaces;
// a line breaks only after the dot that ends a piece, so no key is parted from its job.
void piece(std::string& line, std::string_view controls, std::string_view job) {
    constexpr std::string_view kTie = "\u00a0";
    if (!line.empty() && line.back() != ' ') line += "\u00a0\u00b7 ";
    for (std::string_view words : {controls, kTie, job})
        for (char c : words)
            if (c == ' ')
                line += kTie;
            else
                line += c;
}

} // namespace

std::string ControlHints::line(const InputBindings& b, InputDevice device) {
    std::string out;
    if (device == InputDevice::Touch) {
        out = "Touch: ";
        piece(out, "< >", "steer");
        piece(out, "GAS", "drive");
        piece(out, "BRAKE", "brake");
        piece(out, "pause", "at the top right");
    } else if (device == InputDevice::Gamepad) {
        out = "Gamepad: ";
        piece(out, "left stick", "steer");
        piece(out, "triggers", "drive and brake");
        piece(out, pad(b.handbrake), "handbrake");
        piece(out, pad(b.reset), "reset");
        piece(out, pad(b.pause), "pause");
    } else {
        piece(out, keys(b.throttle), "drive");
        piece(out, keys(b.brake), "brake");
        piece(out, keys(b.steerLeft) + " " + keys(b.steerRight), "steer");
        piece(out, keys(b.handbrake), "handbrake");
        piece(out, keys(b.reset), "reset");
        piece(out, keys(b.pause), "pause");
    }
    return out;
}

void ControlHints::start() {
    device_ = LastInputDevice::current();
    show();
}

void ControlHints::update() {
    const InputDevice device = LastInputDevice::current();
    if (device != device_ || !sameControls(InputBindings::current(), shown_)) {
        // Set before show, which picks the line by device_.
        device_ = device;
        show();
    }
}

void ControlHints::show() {
    shown_ = InputBindings::current();
    if (label) label->text = line(InputBindings::current(), device_);
}

} // namespace mh
