#pragma once

// Waits that another thread can end early. A wait of NextFrameOrWake is a NextFrame wait, resumed in the
// next pass at its place among the others; but when another thread calls Wake, the frame loop wakes from
// its sleep between two frames and resumes those waits at once (RunWakeWaits), keeping the frame cadence.
// A completion that another thread hands to the main thread (a TaskCompletionSource set there) wakes the
// loop the same way, and its awaiter goes on in that wake rather than in the next pass.
// Under a manually stepped frame loop (tests) nothing runs between frames, so such a wait behaves exactly
// as NextFrame does, and a completion from another thread resumes in the next pass.

#include <chrono>
#include <cstddef>

#include "Tasks/Waits.h"

namespace Tasks {

// Main thread only.
inline NextFrameAwaitable NextFrameOrWake(CancellationToken token = {}) noexcept {
    return NextFrameAwaitable(std::move(token), true);
}

// Any thread: wakes the frame loop's sleep (or marks the next one to end at once).
void Wake();

// The frame loop's side, main thread, between passes: resumes the completions handed over from other
// threads, then every NextFrameOrWake wait registered before the call; returns how many resumed.
std::size_t RunWakeWaits();
// Sleeps until `until` or a Wake, whichever is first; true when woken (the wake is then consumed).
bool SleepUntilWake(std::chrono::steady_clock::time_point until);

}  // namespace Tasks
