/*
 * Reuses hidden copies of effect templates through one list shared by all callers. A copy counts
 * as spent while it is inactive; nothing here hides a shown one, so it returns to the pool only
 * when something else deactivates it. Both prepare and show drop dead entries before walking the
 * list, because they dereference the copies without checking.
 */
#include "play/BurstPool.h"

#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace mh {
namespace {

/// A copy shown again plays its bursts again, as a new one does when it wakes.
void replay(GameObject& go) {
    // Only systems marked playOnAwake restart; the rest stay as they are, as they would on waking.
    for (auto& c : go.components())
        if (auto* burst = dynamic_cast<ParticleSystem*>(c.get()); burst && burst->playOnAwake)
            burst->play();
    for (auto& child : go.children())
        replay(*child);
}

/// Reads the copy's meshes now rather than when it is first drawn.
void readMeshes(const GameObject& go) {
    for (auto& c : go.components())
        if (auto* look = dynamic_cast<const MeshRenderer*>(c.get())) look->meshId();
    for (auto& child : go.children())
        readMeshes(*child);
}

} // namespace

std::vector<BurstPool::Copy>& BurstPool::copies() {
    static std::vector<Copy> all;
    return all;
}

void BurstPool::forgetGone() {
    // Copies go with their scene; their entries go with them.
    std::erase_if(copies(), [](const Copy& c) {
        // A copy already marked for destruction may still be reachable, so it is dropped too and
        // never shown again.
        return !c.original || !c.copy || c.copy->markedForDestroy();
    });
}

void BurstPool::prepare(const Ref<GameObject>& original, int count) {
    GameObject* source = original.get();
    if (!source) return;
    forgetGone();
    std::vector<Copy>& all = copies();
    int spent = 0;
    for (const Copy& c : all)
        spent += c.original.get() == source && !c.copy->activeSelf();
    // Makes only what is lacking: with a count of 3 and one spent copy, two are made. Copies being
    // shown do not count.
    for (; spent < count; ++spent) {
        const Transform& at = source->transform();
        GameObject& made = Engine::current().instantiate(*source, at.position(), at.rotation());
        made.setActive(false);
        readMeshes(made);
        all.push_back({original, Ref<GameObject>(made)});
    }
}

GameObject* BurstPool::show(const Ref<GameObject>& original, const glm::vec3& position,
                            const glm::quat& rotation) {
    GameObject* source = original.get();
    if (!source) return nullptr;
    forgetGone();
    std::vector<Copy>& all = copies();
    for (const Copy& c : all) {
        GameObject& spent = *c.copy;
        if (c.original.get() != source || spent.activeSelf()) continue;
        // The pose is set while the copy is still hidden, so it does not appear at its old place;
        // the bursts restart once it is active.
        spent.transform().setPositionAndRotation(position, rotation);
        spent.setActive(true);
        replay(spent);
        return &spent;
    }
    // With no spent copy the pool grows by one; it has no upper limit.
    GameObject& made = Engine::current().instantiate(*source, position, rotation);
    // A template that is itself hidden can yield a hidden copy, which must be switched on to be
    // seen.
    if (!made.activeSelf()) made.setActive(true);
    all.push_back({original, Ref<GameObject>(made)});
    return &made;
}

} // namespace mh
