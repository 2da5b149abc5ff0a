#pragma once

namespace mh {

class Game;
struct AppOptions;

/// Runs the game without a window at the fixed step: from start-up for --frames frames
/// (default: two seconds, through the start-up into the main menu), printing what happened.
int runHeadless(const AppOptions& options, const Game& game);

} // namespace mh
