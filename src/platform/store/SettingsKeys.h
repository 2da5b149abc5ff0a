#pragma once

#include "platform/store/PrefKey.h"

/// The keys under which the platform's player settings are kept in the preferences store, each
/// spelt exactly as stored. The game's own keys are in state/PrefKeys.h.
namespace mh::prefkeys {

inline const PrefKey InputBindings{"InputBindings"};

} // namespace mh::prefkeys
