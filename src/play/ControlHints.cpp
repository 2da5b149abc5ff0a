/*
 * Builds one line of control hints from the current bindings and rewrites the label only when
 * something it depends on has changed. start shows the first line; update then compares the device
 * and the bindings with those of the last show, and show takes a fresh copy of the bindings.
 */
#include "play/ControlHints.h"

#include <array>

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

} // namespace

std::string ControlHints::line(const InputBindings& b, InputDevice device) {
    if (device == InputDevice::Touch)
        return "Touch: < > steer \u00b7 GAS drive \u00b7 BRAKE brake \u00b7 pause at the top right";
    if (device == InputDevice::Gamepad)
        return "Gamepad: left stick steer \u00b7 triggers drive and brake \u00b7 " +
               pad(b.handbrake) + " handbrake \u00b7 " + pad(b.reset) + " reset \u00b7 " +
               pad(b.pause) + " pause";
    return keys(b.throttle) + " drive \u00b7 " + keys(b.brake) + " brake \u00b7 " +
           keys(b.steerLeft) + " " + keys(b.steerRight) + " steer \u00b7 " + keys(b.handbrake) +
           " handbrake \u00b7 " + keys(b.reset) + " reset \u00b7 " + keys(b.pause) + " pause";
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
