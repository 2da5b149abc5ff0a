#pragma once

#include "platform/core/Object.h"

#include <vector>

namespace mh {

class GameObject;

/// The objects whose transforms code has set since the physics world last looked, so that it
/// reads again only those (and what hangs below them) instead of every still thing it holds.
/// Bounded: past a limit, or with more than one reader, it only says "look at everything".
class TransformMoves {
public:
    static void startListening();
    static void stopListening();
    static void note(const GameObject& object);
    /// Swaps the moves since the last take into `out` (cleared first, storage kept both ways);
    /// false when they were not all kept, and the reader must look at everything.
    static bool take(std::vector<HandleId>& out);
};

} // namespace mh
