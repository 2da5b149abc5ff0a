#pragma once

#include "platform/core/Object.h"

#include <unordered_map>

namespace mh {

/// The process-wide handle table behind Ref: a destroyed object's slot gets a new generation,
/// so every handle to it reads as empty from then on.
class Handles {
public:
    static HandleId allocate(Object* object);
    static void release(HandleId id);
    static Object* resolve(HandleId id);
    static std::size_t liveCount();
};

class RefBase;

/// While a template is being copied, collects every Ref constructed in the copy so that the
/// references pointing inside the copied hierarchy can be redirected to the copy afterwards.
class RefRemapScope {
public:
    RefRemapScope();
    ~RefRemapScope();
    RefRemapScope(const RefRemapScope&) = delete;
    RefRemapScope& operator=(const RefRemapScope&) = delete;

    void map(HandleId from, HandleId to) { mapping_[from] = to; }
    /// Redirects the collected references; call once the copy is complete.
    void apply();

    static RefRemapScope* active();
    void track(RefBase* ref);
    void untrack(RefBase* ref);

private:
    std::unordered_map<HandleId, HandleId> mapping_;
    std::unordered_map<RefBase*, bool> refs_;
    RefRemapScope* previous_;
};

} // namespace mh
