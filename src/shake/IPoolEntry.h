#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace mh {

class IPool;

/// One named group of a pool: copies of one template, made ahead up to MinNumber and on
/// demand while fewer than MaxNumber are in use. Copies are reused, never destroyed.
struct IPoolEntry {
    std::string Name;
    Ref<GameObject> Object;                    // the template
    std::vector<Ref<GameObject>> objects;      // free, hidden, handed out first-in first-out
    std::vector<Ref<GameObject>> objectsInUse; // handed out, not yet given back
    int MinNumber = 0;
    int MaxNumber = 0;
    Ref<IPool> PoolManager; // set by Init

    /// Makes the container under the pool's object and the first MinNumber copies.
    void Init(IPool& pool);
    /// A hidden copy for the caller to show, or nullptr when MaxNumber are in use.
    GameObject* GetInstance();
    /// Takes a copy back, hidden at the container's origin; anything else is ignored.
    void ReturnInstance(GameObject* obj);

private:
    GameObject* makeCopy();
    void forgetDestroyedCopies();

    Ref<GameObject> parentObj;
};

} // namespace mh
