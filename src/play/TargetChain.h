#pragma once

#include <string_view>

namespace mh {
class GameObject;
}

// The target chain both truck-side hit variants walk.
namespace mh::play {

/// Position 0 to 9 of the tag in the chain whose first tag is `firstTag` ("Target1" or
/// "Target"), the rest being "Target2" to "Target10"; -1 for any other tag.
int targetChainIndex(std::string_view tag, std::string_view firstTag);

/// Removes the hit target and the minimap icon marking it, and shows the next target.
void clearHitTarget(GameObject& target, int index);

} // namespace mh::play
