#pragma once
// Frames with a little real time before each, so that the client's own threads can work between them.

#include <chrono>
#include <thread>

#include "Engine/Runtime.h"

namespace TestSupport {

// Steps `runtime` by `dt`, sleeping `pause` before each frame, until `done()` or `limit` has passed;
// whether `done()` holds at the end.
template <class F, class Rep, class Period>
bool RealFramesUntil(Engine::Runtime& runtime, F done, std::chrono::duration<Rep, Period> pause, float dt,
                     std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(pause);
        runtime.Step(dt);
    }
    return done();
}

}  // namespace TestSupport
