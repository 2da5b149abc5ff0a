#include "play/BurstPool.h"

#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"

#include <algorithm>

namespace mh {
namespace {

/// A copy shown again plays its bursts again, as a new one does when it wakes.
void replay(GameObject& go) {
    for (auto& c : go.components())
        if (auto* burst = dynamic_cast<ParticleSystem*>(c.get()); burst && burst->playOnAwake)
            burst->play();
    for (auto& child : go.children())
        replay(*child);
}

} // namespace

std::vector<BurstPool::Copy>& BurstPool::copies() {
    static std::vector<Copy> all;
    return all;
}

GameObject* BurstPool::show(const Ref<GameObject>& original, const glm::vec3& position,
                            const glm::quat& rotation) {
    GameObject* source = original.get();
    if (!source) return nullptr;
    std::vector<Copy>& all = copies();
    // Copies go with their scene; their entries go with them.
    std::erase_if(all, [](const Copy& c) {
        return !c.original || !c.copy || c.copy->markedForDestroy();
    });
    for (const Copy& c : all) {
        GameObject& spent = *c.copy;
        if (c.original.get() != source || spent.activeSelf()) continue;
        spent.transform().setPositionAndRotation(position, rotation);
        spent.setActive(true);
        replay(spent);
        return &spent;
    }
    GameObject& made = Engine::current().instantiate(*source, position, rotation);
    if (!made.activeSelf()) made.setActive(true);
    all.push_back({original, Ref<GameObject>(made)});
    return &made;
}

} // namespace mh
