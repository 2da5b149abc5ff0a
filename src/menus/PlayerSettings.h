#pragma once

#include "platform/store/PrefKey.h"

#include <string>
#include <vector>

namespace mh {

/// The player's settings as the settings screen shows them: one entry per figure, on the
/// settings structs the platform's folders own (graphics, sound, camera, shake, controls), each
/// stored under a key of its own as a whole number of hundredths.
class PlayerSettings {
public:
    struct Entry {
        std::string label;
        PrefKey key;
        float min;
        float max;
        float step;
        /// Names for the values min, min + step, ... ; empty: the value is shown as a number.
        std::vector<std::string> choices;
        /// The live field on its settings struct.
        float (*get)();
        void (*set)(float);
        /// How the value reads on screen: "%" (0..1 as percent), "m", "" (a plain number).
        std::string unit;
    };

    /// Every entry, grouped as the screen's tabs show them.
    static const std::vector<Entry>& entries();
    /// The entry labelled so, or nullptr.
    static const Entry* find(std::string_view label);

    /// Puts the settings structs back to their defaults, then reads every stored entry into its
    /// struct (and the stored key bindings); a stored value out of its range logs one line and
    /// leaves the default.
    static void load();
    /// `value` clamped to the entry's range and snapped to its steps, applied and stored.
    static void set(const Entry& entry, float value);
    /// The value as the screen shows it ("High", "70%", "9 m", "3.0").
    static std::string shown(const Entry& entry);
};

} // namespace mh
