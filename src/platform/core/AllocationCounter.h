#pragma once

#include <cstdint>

namespace mh {

/// Counts the game's own heap allocations (every operator new) on the threads that ask to be
/// counted, so a frame can be shown to allocate nothing. Other threads (the sound and GL
/// drivers' own) are left out.
class AllocationCounter {
public:
    /// Allocations counted so far, over all counted threads.
    static std::uint64_t count();
    /// Counts the calling thread's allocations from now on.
    static void countThisThread();

    /// While one lives, the calling thread's allocations are not counted: what a library does
    /// on its own inside a call (the GL driver compiling a shader variant during a draw) is not
    /// the game's.
    class Paused {
    public:
        Paused();
        ~Paused();
        Paused(const Paused&) = delete;
        Paused& operator=(const Paused&) = delete;

    private:
        bool was_;
    };
};

} // namespace mh
