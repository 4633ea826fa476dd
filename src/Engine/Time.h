#pragma once

// The frame clock, advanced once per frame by Engine::Runtime. Read anywhere on the main thread.
//
// Names against the engine's time properties:
//   deltaTime            -> DeltaTime()            seconds of this frame, scaled: dt * TimeScale()
//   unscaledDeltaTime    -> UnscaledDeltaTime()    seconds of this frame, unscaled: dt
//   smoothDeltaTime      -> SmoothDeltaTime()      DeltaTime() smoothed exponentially (weight 0.2 per frame;
//                                                  the first frame takes its own delta)
//   timeScale            -> TimeScale() / SetTimeScale(v)   1 by default; 0 freezes scaled time
//   time                 -> GameTime()             sum of DeltaTime() since the Runtime started
//   unscaledTime         -> UnscaledTime()         sum of UnscaledDeltaTime() since the Runtime started
//   frameCount           -> FrameCount()           frames begun so far (1 during the first frame)
//   realtimeSinceStartup -> RealtimeSinceStartup() seconds of Engine::Clock::MonotonicNow() since the
//                                                  Runtime started, read live
// Everything goes back to zero (and the scale to 1) when a Runtime starts.

#include <cstdint>

namespace Engine {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float SmoothDeltaTime();
    static float TimeScale();
    // std::invalid_argument for a negative or non-finite scale.
    static void SetTimeScale(float scale);
    static double GameTime();
    static double UnscaledTime();
    static std::int64_t FrameCount();
    static double RealtimeSinceStartup();

private:
    friend class Runtime;
    static void Reset();
    static void BeginFrame(float unscaledDelta);
};

}  // namespace Engine
