#pragma once

namespace mh {

/// Refreshes the coin label of the main menu shown now, if it is the mode-selection kind.
void refreshMenuCoins();

} // namespace mh
