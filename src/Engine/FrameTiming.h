#pragma once

// The renderer's frame-timing facility. The headless engine has no GPU to time: frames are recorded by
// whoever measures them (tests, a renderer port) with RecordFrame, and the timer frequencies are 0 (no frame
// timing on this device) until set. Main-thread only.

#include <cstdint>
#include <span>

namespace Engine {

struct FrameTiming {
    // Milliseconds the GPU spent on the frame.
    double gpuFrameTime = 0.0;
    // CPU timer ticks when present was called and when the frame completed.
    std::uint64_t cpuTimePresentCalled = 0;
    std::uint64_t cpuTimeFrameComplete = 0;
};

class FrameTimingManager {
public:
    // Makes the frames recorded since the last capture the captured set (the previous set is dropped).
    static void CaptureFrameTimings();
    // Copies up to numFrames of the latest captured timings, newest first, into timings; returns how many.
    static std::uint32_t GetLatestTimings(std::uint32_t numFrames, std::span<FrameTiming> timings);
    static std::uint64_t GetCpuTimerFrequency();
    static std::uint64_t GetGpuTimerFrequency();

    // A finished frame's timing, for the next capture.
    static void RecordFrame(const FrameTiming& timing);
    static void SetTimerFrequencies(std::uint64_t cpu, std::uint64_t gpu);
    // No frames, frequencies 0.
    static void Reset();
};

}  // namespace Engine
