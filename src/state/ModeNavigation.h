#pragma once

#include <string>

namespace mh {

/// Opens, through the loader, the scene of the mode last chosen on the mode selection screen:
/// `careerScene` when "Selecttheme" is 1, `raceScene` when it is 2. Any other value (free
/// roam, or no mode chosen yet) leaves the screen where it is.
void openSceneForMode(const std::string& careerScene, const std::string& raceScene);

} // namespace mh
