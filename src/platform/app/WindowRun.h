#pragma once

namespace mh {

class Game;
struct AppOptions;

/// Runs the game in a window: SDL events feed the input, each frame is drawn with OpenGL.
/// Without a display (or without OpenGL 3.3) it says so in one line and runs headless.
/// With --screenshot it runs --frames frames at the fixed step and writes the last as a PNG.
int runWindowed(const AppOptions& options, const Game& game);

} // namespace mh
