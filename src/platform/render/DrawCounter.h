#pragma once

#include <cstdint>

namespace mh {

/// Counts the draw calls and triangles the GL context is asked for, for the profile mode. It
/// sits in front of the GL entry points themselves, so every part of the renderer is counted
/// without a line of its own; until installed nothing is in the way.
class DrawCounter {
public:
    /// Starts counting; needs the window's context current.
    static void install();
    static std::uint64_t drawCalls();
    static std::uint64_t triangles();
};

} // namespace mh
