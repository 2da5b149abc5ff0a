#pragma once

namespace mh {

/// The main menus' sound set-up: stores "On" under "Sound" when the key is absent, then sets
/// the master volume to 1 for exactly "On" and to 0 for anything else.
void setUpMenuSound();

} // namespace mh
