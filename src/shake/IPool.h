#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "shake/IPoolEntry.h"

#include <map>
#include <string>
#include <vector>

namespace mh {

/// A scene's pool of reusable objects, in named entries set up in the scene.
class IPool : public Behaviour {
    MH_COMPONENT(IPool)

    static Ref<IPool> I;

    std::vector<IPoolEntry> entries;

    /// Every object handed out, with the name of the entry it came from; keyed by handle so
    /// that no pointer is held.
    std::map<HandleId, std::string> allUsedMap;

    void awake() override;

    /// A hidden copy from the named entry, or nullptr (an unknown name is logged).
    GameObject* GetInstance(const std::string& name);
    /// Gives a handed-out copy back to its entry; anything else is ignored.
    void ReturnInstance(GameObject* go);

    /// The entries' bookkeeping of allUsedMap. A given-back copy's map node is kept for the
    /// next one handed out, and nodes for every copy an entry may hand out are made at awake,
    /// so a shake started mid-drive allocates nothing.
    void noteHandedOut(HandleId id, const std::string& entryName);
    void noteGivenBack(HandleId id);

private:
    IPoolEntry* entryNamed(const std::string& name);

    std::map<std::string, std::size_t> stringMap; // entry name -> index in entries
    /// Nodes kept for reuse; a copy of the pool starts with none (it makes its own at awake).
    struct SpareNodes {
        std::vector<std::map<HandleId, std::string>::node_type> nodes;
        SpareNodes() = default;
        SpareNodes(const SpareNodes&) {}
        SpareNodes& operator=(const SpareNodes&) { return *this; }
    };
    SpareNodes spareNodes_;
};

} // namespace mh
