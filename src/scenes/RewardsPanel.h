#pragma once

namespace mh {

class GameObject;

/// The main menu's rewards panel "RewaedUi": the daily window with its seven days and the timed
/// window with one hourly reward, hidden until the menu's Reward button shows it. The panel
/// lives on a canvas of its own above `menuCanvas`, together with the reward components, and
/// survives scene changes with them, so the reward clock keeps running in every scene; a later
/// main menu gets the same panel back instead of a new one. Leaving the menu closes it.
GameObject& buildRewardsPanel(GameObject& menuCanvas);

} // namespace mh
