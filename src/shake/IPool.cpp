/*
 * Routes requests by name to the pool's entries and remembers which entry each handed-out copy
 * came from, so a return needs only the object. awake() has to run first, as it builds the name
 * index and sets up the entries. The entries report back through noteHandedOut() and
 * noteGivenBack(), which keep allUsedMap in step with their own lists.
 */
#include "shake/IPool.h"

#include "platform/core/Log.h"

namespace mh {

Ref<IPool> IPool::I;

void IPool::awake() {
    I = this;
    stringMap.clear();
    allUsedMap.clear();
    spareNodes_.nodes.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        IPoolEntry& entry = entries[i];
        // A second entry of a name could never be asked for; leave it out, copies and all.
        if (!stringMap.emplace(entry.Name, i).second) {
            Log::warning("The pool on \"" + gameObject().name() + "\" has two entries named \"" +
                         entry.Name + "\"; the second is left out.");
            continue;
        }
        entry.Init(*this);
        for (int n = 0; n < entry.MaxNumber; ++n) {
            // std::map cannot make a loose node, so one is inserted under the empty handle and
            // taken straight out again. An entry with a MaxNumber of 3 adds three spares.
            allUsedMap.try_emplace(HandleId{}, entry.Name);
            spareNodes_.nodes.push_back(allUsedMap.extract(HandleId{}));
        }
    }
}

void IPool::noteHandedOut(HandleId id, const std::string& entryName) {
    if (auto it = allUsedMap.find(id); it != allUsedMap.end()) {
        it->second = entryName;
        return;
    }
    if (spareNodes_.nodes.empty()) {
        // With no spare left the map makes a new node, which allocates.
        allUsedMap.emplace(id, entryName);
        return;
    }
    auto node = std::move(spareNodes_.nodes.back());
    spareNodes_.nodes.pop_back();
    // A node's key may be changed only while it is outside the map.
    node.key() = id;
    node.mapped() = entryName;
    allUsedMap.insert(std::move(node));
}

void IPool::noteGivenBack(HandleId id) {
    if (auto node = allUsedMap.extract(id)) spareNodes_.nodes.push_back(std::move(node));
}

IPoolEntry* IPool::entryNamed(const std::string& name) {
    auto it = stringMap.find(name);
    return it == stringMap.end() ? nullptr : &entries[it->second];
}

GameObject* IPool::GetInstance(const std::string& name) {
    if (IPoolEntry* entry = entryNamed(name)) return entry->GetInstance();
    Log::info("The name is not a part of the pool: " + name);
    return nullptr;
}

void IPool::ReturnInstance(GameObject* go) {
    if (!go) return;
    auto it = allUsedMap.find(go->handle());
    if (it == allUsedMap.end()) return;
    if (IPoolEntry* entry = entryNamed(it->second)) entry->ReturnInstance(go);
}

} // namespace mh
