#pragma once

namespace mh {

class GameObject;
struct AppOptions;

/// Runs the game in a window: SDL events feed the input, each frame is drawn with OpenGL.
/// Without a display (or without OpenGL 3.3) it says so in one line and runs headless.
/// With --screenshot it runs --frames frames at the fixed step and writes the last as a PNG.
int runWindowed(const AppOptions& options);

/// The house advert's face in a window: a full-screen canvas over every screen with a title, a
/// hint and a close button. Escape and time close it too (the overlay's own behaviour).
void decorateHouseAdvert(GameObject& overlay);

} // namespace mh
