#pragma once

// The process's memory figures, in bytes. Headless: what the C allocator holds from the system (reserved)
// and has handed out (allocated); there is no managed heap, so its size is 0. Tests may set a figure, which
// then stands until Reset. Thread-safe.

#include <cstdint>

namespace Engine {

class Profiler {
public:
    static std::int64_t GetTotalReservedMemoryLong();
    static std::int64_t GetTotalAllocatedMemoryLong();
    static std::int64_t GetMonoUsedSizeLong();

    static void SetTotalReservedMemory(std::int64_t bytes);
    static void SetTotalAllocatedMemory(std::int64_t bytes);
    static void SetMonoUsedSize(std::int64_t bytes);
    // Back to the live figures.
    static void Reset();
};

}  // namespace Engine
