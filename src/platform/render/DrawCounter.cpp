/*
 * Counts draw calls and triangles by swapping epoxy's function pointers for wrappers. Each wrapper
 * adds to the two file-wide totals, pauses allocation counting and forwards its arguments
 * unchanged to the saved real entry point. Installation has to resolve the real pointers, save
 * them and only then replace them, in that order.
 */
#include "platform/render/DrawCounter.h"

#include "platform/core/AllocationCounter.h"

#include <epoxy/gl.h>

namespace mh {
namespace {

std::uint64_t calls = 0;
std::uint64_t tris = 0;

PFNGLDRAWARRAYSPROC realDrawArrays = nullptr;
PFNGLDRAWELEMENTSPROC realDrawElements = nullptr;
PFNGLDRAWARRAYSINSTANCEDPROC realDrawArraysInstanced = nullptr;
PFNGLDRAWELEMENTSINSTANCEDPROC realDrawElementsInstanced = nullptr;
PFNGLDRAWRANGEELEMENTSPROC realDrawRangeElements = nullptr;
PFNGLDRAWELEMENTSBASEVERTEXPROC realDrawElementsBaseVertex = nullptr;

// Triangles a draw asks for, from the vertex count alone: 7 vertices as GL_TRIANGLES give 2, a
// strip of 5 gives 3, and 4 instances of that strip give 12. Points, lines and other modes give 0,
// though the call itself is still counted.
std::uint64_t triangles(GLenum mode, GLsizei vertices, GLsizei instances) {
    if (vertices <= 0 || instances <= 0) return 0;
    const auto n = static_cast<std::uint64_t>(vertices);
    std::uint64_t perInstance = 0;
    if (mode == GL_TRIANGLES)
        perInstance = n / 3;
    else if ((mode == GL_TRIANGLE_STRIP || mode == GL_TRIANGLE_FAN) && n >= 3)
        perInstance = n - 2;
    return perInstance * static_cast<std::uint64_t>(instances);
}

void count(GLenum mode, GLsizei vertices, GLsizei instances) {
    ++calls;
    tris += triangles(mode, vertices, instances);
}

void GLAPIENTRY drawArrays(GLenum mode, GLint first, GLsizei n) {
    count(mode, n, 1);
    // The pause lasts until the wrapper returns, so it has to be declared before the real call to
    // cover it.
    const AllocationCounter::Paused driver; // its shader variants are its own
    realDrawArrays(mode, first, n);
}
void GLAPIENTRY drawElements(GLenum mode, GLsizei n, GLenum type, const void* indices) {
    count(mode, n, 1);
    const AllocationCounter::Paused driver;
    realDrawElements(mode, n, type, indices);
}
void GLAPIENTRY drawArraysInstanced(GLenum mode, GLint first, GLsizei n, GLsizei instances) {
    count(mode, n, instances);
    const AllocationCounter::Paused driver;
    realDrawArraysInstanced(mode, first, n, instances);
}
void GLAPIENTRY drawElementsInstanced(GLenum mode, GLsizei n, GLenum type, const void* indices,
                                      GLsizei instances) {
    count(mode, n, instances);
    const AllocationCounter::Paused driver;
    realDrawElementsInstanced(mode, n, type, indices, instances);
}
void GLAPIENTRY drawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei n, GLenum type,
                                  const void* indices) {
    count(mode, n, 1);
    const AllocationCounter::Paused driver;
    realDrawRangeElements(mode, start, end, n, type, indices);
}
void GLAPIENTRY drawElementsBaseVertex(GLenum mode, GLsizei n, GLenum type, const void* indices,
                                       GLint base) {
    count(mode, n, 1);
    const AllocationCounter::Paused driver;
    realDrawElementsBaseVertex(mode, n, type, indices, base);
}

} // namespace

void DrawCounter::install() {
    // A second install would save the wrappers as the real functions, and each draw would then
    // call itself without end.
    if (realDrawArrays) return;
    // epoxy resolves an entry point on its first call and writes the real one over its stub;
    // empty calls make it do so now, so the stubs cannot later overwrite the counters.
    epoxy_glDrawArrays(GL_TRIANGLES, 0, 0);
    epoxy_glDrawElements(GL_TRIANGLES, 0, GL_UNSIGNED_INT, nullptr);
    epoxy_glDrawArraysInstanced(GL_TRIANGLES, 0, 0, 0);
    epoxy_glDrawElementsInstanced(GL_TRIANGLES, 0, GL_UNSIGNED_INT, nullptr, 0);
    epoxy_glDrawRangeElements(GL_TRIANGLES, 0, 0, 0, GL_UNSIGNED_INT, nullptr);
    epoxy_glDrawElementsBaseVertex(GL_TRIANGLES, 0, GL_UNSIGNED_INT, nullptr, 0);
    // An entry point the context refuses may leave an error behind. The queue is emptied here so
    // that a later glGetError does not blame other code for it.
    while (glGetError() != GL_NO_ERROR) {
    }
    // These copies must be taken after the empty calls, or they would hold epoxy's resolving
    // stubs, and before the pointers are replaced below.
    realDrawArrays = epoxy_glDrawArrays;
    realDrawElements = epoxy_glDrawElements;
    realDrawArraysInstanced = epoxy_glDrawArraysInstanced;
    realDrawElementsInstanced = epoxy_glDrawElementsInstanced;
    realDrawRangeElements = epoxy_glDrawRangeElements;
    realDrawElementsBaseVertex = epoxy_glDrawElementsBaseVertex;
    // The usual gl names are macros for these pointers, so from here on draws made through epoxy's
    // header reach the wrappers.
    epoxy_glDrawArrays = drawArrays;
    epoxy_glDrawElements = drawElements;
    epoxy_glDrawArraysInstanced = drawArraysInstanced;
    epoxy_glDrawElementsInstanced = drawElementsInstanced;
    epoxy_glDrawRangeElements = drawRangeElements;
    epoxy_glDrawElementsBaseVertex = drawElementsBaseVertex;
}

// A running total that is never reset here; the figure for one frame is the difference between two
// readings.
std::uint64_t DrawCounter::drawCalls() {
    return calls;
}
std::uint64_t DrawCounter::triangles() {
    return tris;
}

} // namespace mh
