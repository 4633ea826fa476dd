/*
 * Keeps frame timings in one process-wide State with two lists: RecordFrame appends to recorded,
 * CaptureFrameTimings turns that list into captured, and GetLatestTimings reads captured alone. A
 * recorded frame therefore stays invisible to readers until the next capture.
 */
#include "Engine/FrameTiming.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

struct State {
    std::vector<FrameTiming> recorded;
    std::vector<FrameTiming> captured;
    std::uint64_t cpuFrequency = 0;
    std::uint64_t gpuFrequency = 0;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void FrameTimingManager::CaptureFrameTimings() {
    State& s = TheState();
    // After the swap, recorded holds the previous captured set, which the clear drops. Capturing
    // with nothing recorded leaves captured empty.
    s.captured.swap(s.recorded);
    s.recorded.clear();
}

std::uint32_t FrameTimingManager::GetLatestTimings(std::uint32_t numFrames, std::span<FrameTiming> timings) {
    const State& s = TheState();
    // The smallest limit wins: 5 frames asked for, room for 3 and 2 captured gives 2.
    const std::size_t n = std::min({static_cast<std::size_t>(numFrames), timings.size(), s.captured.size()});
    std::copy_n(s.captured.rbegin(), n, timings.begin());
    return static_cast<std::uint32_t>(n);
}

std::uint64_t FrameTimingManager::GetCpuTimerFrequency() {
    return TheState().cpuFrequency;
}

std::uint64_t FrameTimingManager::GetGpuTimerFrequency() {
    return TheState().gpuFrequency;
}

void FrameTimingManager::RecordFrame(const FrameTiming& timing) {
    TheState().recorded.push_back(timing);
}

void FrameTimingManager::SetTimerFrequencies(std::uint64_t cpu, std::uint64_t gpu) {
    TheState().cpuFrequency = cpu;
    TheState().gpuFrequency = gpu;
}

void FrameTimingManager::Reset() {
    TheState() = State{};
}

}  // namespace Engine
