#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace mh {

/// Index + generation of a slot in the handle table; index 0 is the empty handle.
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool empty() const { return index == 0; }
    /// Both halves in one number, index first: what hashing and ordering use.
    constexpr std::uint64_t packed() const { return (std::uint64_t(index) << 32) | generation; }
    friend bool operator==(HandleId, HandleId) = default;
    friend auto operator<=>(HandleId, HandleId) = default;
};

/// Base of everything a weak handle can point at: scene objects and their components.
class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    HandleId handle() const { return handle_; }

private:
    HandleId handle_;
};

} // namespace mh

template <> struct std::hash<mh::HandleId> {
    std::size_t operator()(mh::HandleId id) const noexcept {
        return std::hash<std::uint64_t>{}(id.packed());
    }
};
