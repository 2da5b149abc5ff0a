/*
 * Replaces the global operator new and delete so that heap allocations can be counted on the
 * threads that opt in. The forms of new go through allocate or allocateAligned, which add one to a
 * shared total when the calling thread's flag is set and then take memory from the C heap. A
 * thread is uncounted until countThisThread() sets its flag, and Paused clears the flag for a
 * scope. The throwing forms turn a null result into bad_alloc, while the nothrow forms hand it
 * back.
 */
#include "platform/core/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Shared by all counted threads; relaxed order is enough for a tally that publishes no other data.
std::atomic<std::uint64_t> allocations{0};
// Plain data, so reading it inside operator new never allocates or runs a constructor.
thread_local bool counted = false;

void* allocate(std::size_t size) {
    if (counted) allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the callers would take for running out of memory.
    return std::malloc(size ? size : 1);
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    if (counted) allocations.fetch_add(1, std::memory_order_relaxed);
    // Rounding up: 20 bytes at alignment 16 become (20 + 15) / 16 * 16 = 32, and 0 bytes become
    // 16.
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(a, ((size ? size : 1) + a - 1) / a * a);
}

} // namespace

namespace mh {

std::uint64_t AllocationCounter::count() {
    return allocations.load(std::memory_order_relaxed);
}
void AllocationCounter::countThisThread() {
    counted = true;
}

// Pauses nest: an inner one saves false and restores false, so counting resumes only when the
// outer one ends.
AllocationCounter::Paused::Paused() : was_(counted) {
    counted = false;
}
AllocationCounter::Paused::~Paused() {
    counted = was_;
}

} // namespace mh

// The replacements count and pass on to malloc; the matching deletes free.
void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = allocateAligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    if (void* p = allocateAligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
// free also releases memory from aligned_alloc, so the alignment is not needed.
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
