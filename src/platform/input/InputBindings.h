#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mh {

/// One action's controls: up to two keys (by the game's key names, "W", "Up", "Space") and a
/// gamepad button ("Pad A", "Pad Start", ...). Empty strings bind nothing.
struct Binding {
    std::string key;
    std::string altKey;
    std::string pad;

    bool held() const;
    bool pressed() const;
    /// Takes this frame's press of its controls (all of them: two pressed at once are one
    /// action); false when none was pressed or another taker had it.
    bool take() const;
};

/// What the player's keys and gamepad buttons do. The left stick and the triggers always steer
/// and drive; the settings screen remaps the rest and stores them with save().
struct InputBindings {
    Binding steerLeft{"A", "Left", ""};
    Binding steerRight{"D", "Right", ""};
    Binding throttle{"W", "Up", ""};
    Binding brake{"S", "Down", ""};
    Binding handbrake{"Space", "", "Pad X"};
    Binding reset{"R", "", "Pad Y"};
    Binding camera{"C", "", "Pad Back"};
    Binding pause{"Escape", "P", "Pad Start"};
    Binding confirm{"Return", "", "Pad A"};
    Binding back{"Backspace", "", "Pad B"};
    float steeringSensitivity = 3.0f; // full lock per second a held steering key swings
    float stickDeadZone = 0.15f;      // 0..1 of the stick's travel that reads as centred

    /// The bindings of this run.
    static InputBindings& current();

    /// Every binding by its stored name ("throttle", "reset", ...), for the settings screen.
    Binding* find(std::string_view action);
    /// One line per action, `name=key,altKey,pad`, plus the two numbers; fromText() reads it.
    std::string toText() const;
    /// nullopt (and one error line) for text that is not what toText() writes.
    static std::optional<InputBindings> fromText(std::string_view text);
    /// Reads and writes the "InputBindings" preference; a bad stored value keeps the defaults.
    static void load();
    static void save();
};

} // namespace mh
