/*
 * Gives each Object a slot and generation in one shared table, so a weak handle can be checked
 * without touching its target. Construction takes a slot and destruction releases it for reuse.
 * The remap scopes sit beside it and redirect handles inside copied trees.
 */
#include "platform/core/Handles.h"

#include "platform/core/Ref.h"

#include <vector>

namespace mh {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1); // slot 0 stays empty
    std::vector<std::uint32_t> freeList;
    std::size_t live = 0;
};

Table& table() {
    static Table t;
    return t;
}

RefRemapScope*& activeScope() {
    static RefRemapScope* scope = nullptr;
    return scope;
}

} // namespace

HandleId Handles::allocate(Object* object) {
    auto& t = table();
    std::uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].object = object;
    ++t.live;
    return {index, t.slots[index].generation};
}

void Handles::release(HandleId id) {
    auto& t = table();
    if (id.empty() || id.index >= t.slots.size()) return;
    Slot& slot = t.slots[id.index];
    // A stale handle must not free the slot's new tenant, nor put the index on the free list
    // twice.
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    // Slot 5 at generation 1 moves to 2, so an old {5, 1} resolves to null even after reuse.
    ++slot.generation;
    t.freeList.push_back(id.index);
    --t.live;
}

Object* Handles::resolve(HandleId id) {
    auto& t = table();
    if (id.empty() || id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Handles::liveCount() {
    return table().live;
}

Object::Object() : handle_(Handles::allocate(this)) {}
// A copy is another object and needs its own handle; sharing one would let either destructor
// release both.
Object::Object(const Object&) : handle_(Handles::allocate(this)) {}
Object::~Object() {
    Handles::release(handle_);
}

// Scopes nest, so they must end in reverse order for the outer one to become active again.
RefRemapScope::RefRemapScope() : previous_(activeScope()) {
    activeScope() = this;
}

RefRemapScope::~RefRemapScope() {
    activeScope() = previous_;
}

RefRemapScope* RefRemapScope::active() {
    return activeScope();
}

void RefRemapScope::track(RefBase* ref) {
    refs_[ref] = true;
}

void RefRemapScope::untrack(RefBase* ref) {
    refs_.erase(ref);
}

void RefRemapScope::apply() {
    for (auto& [ref, unused] : refs_) {
        auto it = mapping_.find(ref->id_);
        // References to targets outside the copied tree have no mapping and keep their id.
        if (it != mapping_.end()) ref->id_ = it->second;
    }
    refs_.clear();
}

} // namespace mh
