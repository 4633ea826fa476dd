/*
 * Answers each memory figure from an override when one is set, and otherwise from mallinfo2 at the
 * moment of the call. The public functions pick a figure by pointer to member, so Read and Write
 * do all the locking on the one shared state.
 */
#include "Engine/Profiler.h"

#include <malloc.h>

#include <mutex>
#include <optional>

namespace Engine {

namespace {

struct Overrides {
    std::mutex mutex;
    std::optional<std::int64_t> reserved;
    std::optional<std::int64_t> allocated;
    std::optional<std::int64_t> managed;
};

Overrides& State() {
    static Overrides state;
    return state;
}

std::int64_t Read(std::optional<std::int64_t> Overrides::*figure, std::int64_t (*live)()) {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        // Tests whether an override is present, not its value, so a figure set to 0 is returned as
        // 0.
        if (s.*figure) return *(s.*figure);
    }
    // Runs after the lock is released, so the allocator query never holds up other threads' reads
    // and writes.
    return live();
}

void Write(std::optional<std::int64_t> Overrides::*figure, std::optional<std::int64_t> bytes) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.*figure = bytes;
}

std::int64_t LiveReserved() {
    const struct mallinfo2 info = mallinfo2();
    // arena leaves out blocks obtained by mmap, which hblkhd counts: 1000 and 4000 bytes give
    // 5000.
    return static_cast<std::int64_t>(info.arena + info.hblkhd);
}

std::int64_t LiveAllocated() {
    const struct mallinfo2 info = mallinfo2();
    // An mmapped block counts as handed out in full, so hblkhd is added here too.
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

std::int64_t NoManagedHeap() {
    return 0;
}

}  // namespace

std::int64_t Profiler::GetTotalReservedMemoryLong() {
    return Read(&Overrides::reserved, LiveReserved);
}
std::int64_t Profiler::GetTotalAllocatedMemoryLong() {
    return Read(&Overrides::allocated, LiveAllocated);
}
std::int64_t Profiler::GetMonoUsedSizeLong() {
    return Read(&Overrides::managed, NoManagedHeap);
}

void Profiler::SetTotalReservedMemory(std::int64_t bytes) {
    Write(&Overrides::reserved, bytes);
}
void Profiler::SetTotalAllocatedMemory(std::int64_t bytes) {
    Write(&Overrides::allocated, bytes);
}
void Profiler::SetMonoUsedSize(std::int64_t bytes) {
    Write(&Overrides::managed, bytes);
}

void Profiler::Reset() {
    Write(&Overrides::reserved, std::nullopt);
    Write(&Overrides::allocated, std::nullopt);
    Write(&Overrides::managed, std::nullopt);
}

}  // namespace Engine
