#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

// Small steps the level behaviours share.
namespace mh::play {

/// Logs the one error line of a bad index into a scene array.
void reportBadIndex(std::string_view owner, std::string_view array, long long index,
                    std::size_t size);

/// array[index], or nullptr: an index outside the array logs one error naming both and the
/// caller skips its step; an empty reference (a scene-setup gap) is skipped silently.
template <class T>
T* element(const std::vector<Ref<T>>& array, long long index, std::string_view owner,
           std::string_view arrayName) {
    if (index < 0 || index >= static_cast<long long>(array.size())) {
        reportBadIndex(owner, arrayName, index, array.size());
        return nullptr;
    }
    return array[static_cast<std::size_t>(index)].get();
}

inline void setShown(GameObject* go, bool shown) {
    if (go) go->setActive(shown);
}
inline void setShown(const Ref<GameObject>& go, bool shown) {
    setShown(go.get(), shown);
}

/// Copies the point's world position, then its world rotation; the point stays as it is.
void placeAt(GameObject& object, const GameObject& point);

/// Freezing: the body's rigid body turns kinematic, so physics no longer moves it.
void setFrozen(GameObject* body, bool frozen);

/// A shown copy of the template at the world pose, or nullptr without a template; a spent copy
/// of the same template is shown again rather than a new one made.
GameObject* spawn(const Ref<GameObject>& original, const glm::vec3& position,
                  const glm::quat& rotation);

/// The first scene object of that name that is not already on its way out.
GameObject* findLiving(std::string_view name);

} // namespace mh::play
