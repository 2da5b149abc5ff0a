#pragma once

namespace mh {

/// Puts the game's process-wide fields (the loader's target, the level's counters, the timer,
/// the health) back to what a fresh process holds, so a second run in one process does not
/// start from where the first one left off.
void resetRunFields();

} // namespace mh
