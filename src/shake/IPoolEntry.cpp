/*
 * Keeps the copies of one template in two lists, free and in use, and moves them between the two.
 * Init() has to come first, since GetInstance() gives nothing without a pool. Each move into or
 * out of use is reported to the pool, so that its map of handed-out copies agrees with
 * objectsInUse.
 */
#include "shake/IPoolEntry.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shake/IPool.h"

#include <algorithm>

namespace mh {

void IPoolEntry::Init(IPool& pool) {
    PoolManager = &pool;
    parentObj = &pool.gameObject().addChild(Name);
    if (!Object && MinNumber > 0) {
        Log::error("The pool entry \"" + Name + "\" has no template object; it makes no copies.");
        return;
    }
    // Room for every copy the entry may hold, so handing out and taking back never grows a list.
    objects.reserve(static_cast<std::size_t>(std::max(MinNumber, MaxNumber)));
    objectsInUse.reserve(static_cast<std::size_t>(std::max(MinNumber, MaxNumber)));
    for (int i = 0; i < MinNumber; ++i)
        if (GameObject* copy = makeCopy()) objects.emplace_back(copy);
}

GameObject* IPoolEntry::makeCopy() {
    if (!Object || !parentObj) return nullptr;
    GameObject& copy = Engine::current().instantiate(
        *Object, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parentObj.get());
    // Hidden from the start, so a copy made on demand reaches the caller in the same state as a
    // reused one.
    copy.setActive(false);
    return &copy;
}

void IPoolEntry::forgetDestroyedCopies() {
    // A copy destroyed by someone else can neither be handed out nor hold a place in use.
    auto gone = [](const Ref<GameObject>& ref) { return !ref || ref->markedForDestroy(); };
    std::erase_if(objects, gone);
    IPool* pool = PoolManager.get();
    std::erase_if(objectsInUse, [&](const Ref<GameObject>& ref) {
        if (!gone(ref)) return false;
        // The id comes from the reference, because the object itself may already be gone.
        if (pool) pool->noteGivenBack(ref.id());
        return true;
    });
}

// Clears out destroyed copies first, so they do not count towards MaxNumber. With a MinNumber of 2
// and a MaxNumber of 3, two requests take ready copies, the third makes one and the fourth gets
// nullptr until a copy comes back.
GameObject* IPoolEntry::GetInstance() {
    IPool* pool = PoolManager.get();
    if (!pool) return nullptr; // never set up
    forgetDestroyedCopies();
    GameObject* go = nullptr;
    if (!objects.empty()) {
        go = objects.front().get();
        objects.erase(objects.begin());
    } else if (static_cast<int>(objectsInUse.size()) < MaxNumber) {
        go = makeCopy();
        if (!go) return nullptr;
    } else {
        return nullptr;
    }
    objectsInUse.emplace_back(go);
    pool->noteHandedOut(go->handle(), Name);
    return go;
}

void IPoolEntry::ReturnInstance(GameObject* obj) {
    if (!obj) return;
    auto it = std::find_if(objectsInUse.begin(), objectsInUse.end(),
                           [obj](const Ref<GameObject>& ref) { return ref.get() == obj; });
    if (it == objectsInUse.end()) return;
    // The caller may have moved the copy to another parent. It goes back to the container before
    // the resets, as local position and rotation are relative to the parent.
    obj->setParent(parentObj.get(), true);
    obj->transform().setLocalPosition(glm::vec3(0.0f));
    obj->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    obj->setActive(false);
    objects.emplace_back(obj);
    objectsInUse.erase(it);
    if (IPool* pool = PoolManager.get()) pool->noteGivenBack(obj->handle());
}

} // namespace mh
