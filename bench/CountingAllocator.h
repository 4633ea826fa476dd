#pragma once

// Replaces the global operator new and delete of a benchmark program to count heap allocations and the
// bytes they hold (as the allocator sizes its blocks). Include it from the program's one source file only:
// replacement allocation functions may be defined once per program.

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace Bench {

inline std::atomic<std::size_t> g_allocations{0};
inline std::atomic<std::size_t> g_liveBytes{0};
inline std::atomic<std::size_t> g_peakBytes{0};
// Constant-initialised: reading it in operator new allocates nothing.
inline thread_local std::size_t t_allocations = 0;

// Allocations made by the program so far.
inline std::size_t Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

// Allocations made by the calling thread so far (the frame loop's own, apart from other threads' work).
inline std::size_t ThreadAllocations() {
    return t_allocations;
}

// Bytes held by live allocations of operator new, and the most they held since the last ResetPeak.
inline std::size_t LiveBytes() {
    return g_liveBytes.load(std::memory_order_relaxed);
}
inline std::size_t PeakBytes() {
    return g_peakBytes.load(std::memory_order_relaxed);
}
inline void ResetPeak() {
    g_peakBytes.store(LiveBytes(), std::memory_order_relaxed);
}

inline void* Tracked(void* p) {
    if (p == nullptr) return p;
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
    const std::size_t live =
        g_liveBytes.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    std::size_t peak = g_peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return p;
}

inline void Release(void* p) noexcept {
    if (p == nullptr) return;
    g_liveBytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

inline void* CountedAllocate(std::size_t size) {
    if (void* p = Tracked(std::malloc(size ? size : 1))) return p;
    throw std::bad_alloc();
}

inline void* CountedAllocateAligned(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    if (void* p = Tracked(std::aligned_alloc(align, (size + align - 1) / align * align))) return p;
    throw std::bad_alloc();
}

}  // namespace Bench

void* operator new(std::size_t size) {
    return Bench::CountedAllocate(size);
}
void* operator new[](std::size_t size) {
    return Bench::CountedAllocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Bench::Tracked(std::malloc(size ? size : 1));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Bench::Tracked(std::malloc(size ? size : 1));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Bench::CountedAllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Bench::CountedAllocateAligned(size, alignment);
}
void operator delete(void* p) noexcept {
    Bench::Release(p);
}
void operator delete[](void* p) noexcept {
    Bench::Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Bench::Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Bench::Release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Bench::Release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Bench::Release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Bench::Release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Bench::Release(p);
}
