/*
 * Shared steps on scene objects for the level behaviours, with no state of their own: spawn hands
 * over to BurstPool, and the others work on what they are given or on the current Engine.
 */
#include "play/PlayHelpers.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "play/BurstPool.h"

namespace mh::play {

void reportBadIndex(std::string_view owner, std::string_view array, long long index,
                    std::size_t size) {
    Log::error(std::string(owner) + ": " + std::string(array) + " has no element " +
               std::to_string(index) + " (it holds " + std::to_string(size) +
               "); the step is skipped.");
}

void placeAt(GameObject& object, const GameObject& point) {
    object.transform().setPosition(point.transform().position());
    object.transform().setRotation(point.transform().rotation());
}

// Null, or a body without a RigidBody, does nothing, so callers can pass a lookup result straight
// in.
void setFrozen(GameObject* body, bool frozen) {
    if (!body) return;
    if (auto* rb = body->getComponent<RigidBody>()) rb->isKinematic = frozen;
}

GameObject* spawn(const Ref<GameObject>& original, const glm::vec3& position,
                  const glm::quat& rotation) {
    return BurstPool::show(original, position, rotation);
}

// The callback returns nothing, so the walk goes on after a match; the !found test keeps a later
// object of the same name from replacing the first. The result is nullptr when none matches.
GameObject* findLiving(std::string_view name) {
    GameObject* found = nullptr;
    Engine::current().forEachObject(
        [&](GameObject& go) {
            if (!found && !go.markedForDestroy() && go.name() == name) found = &go;
        },
        false);
    return found;
}

} // namespace mh::play
