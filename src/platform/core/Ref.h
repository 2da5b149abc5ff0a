/*
 * Weak references that store only a handle and look up the target at each access. While a remap
 * scope is active, constructed references register their address with it, so the scope can rewrite
 * their ids afterwards.
 */
#pragma once

#include "platform/core/Handles.h"

#include <type_traits>

namespace mh {

/// Untyped part of a weak handle; see Ref.
class RefBase {
public:
    RefBase() { track(); }
    explicit RefBase(HandleId id) : id_(id) { track(); }
    RefBase(const RefBase& other) : id_(other.id_) { track(); }
    // Only the id changes; the registration belongs to the address and stays.
    RefBase& operator=(const RefBase& other) {
        id_ = other.id_;
        return *this;
    }
    ~RefBase() {
        // Otherwise apply would write through a pointer to a dead reference.
        if (auto* scope = RefRemapScope::active()) scope->untrack(this);
    }

    HandleId id() const { return id_; }
    void reset() { id_ = {}; }

protected:
    friend class RefRemapScope;
    HandleId id_;

private:
    void track() {
        if (auto* scope = RefRemapScope::active()) scope->track(this);
    }
};

/// Weak handle to a scene object or component: reads as empty once its target is destroyed.
template <class T> class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* target) : RefBase(target ? static_cast<const Object*>(target)->handle() : HandleId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : RefBase(other.id()) {}

    T* get() const { return static_cast<T*>(Handles::resolve(id_)); }
    // Needs a live target, so test the reference first.
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Compares resolved targets: two references to different destroyed objects are equal, both
    // being null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
};

} // namespace mh
