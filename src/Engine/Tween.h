#pragma once

// Tweens of float values on the frame loop: each frame (after the task pass) every running tween moves by
// that frame's scaled or unscaled time and hands its new value to its update callback. Tweens carry an
// id and a tag by which they are killed, wait an optional delay, and can be killed with a jump to their
// end (final value and completion). Main thread; cleared when a Runtime starts and ends.

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

struct TweenOptions {
    float delay = 0.0f;  // seconds before the tween starts moving
    bool unscaledTime = false;
    std::string id;  // empty: none
    const void* tag = nullptr;
};

class Tweens {
public:
    using Handle = std::uint64_t;

    // From from to to over duration seconds (linear); duration 0 or less completes in the next tick.
    static Handle To(float from, float to, float duration, std::function<void(float)> onUpdate,
                     std::function<void()> onComplete = nullptr, TweenOptions options = {});
    // Calls call once, after delay seconds of the clock the options choose (scaled unless unscaledTime; at
    // a time scale of 0 it waits): a tween without movement, killed like any other by handle, id or tag
    // (its owner), and with complete it is called at once. options.delay is replaced by delay.
    static Handle DelayedCall(float delay, std::function<void()> call, TweenOptions options = {});
    // Stops the tweens; with complete they first jump to their end (final update, then completion).
    // Returns how many were stopped.
    static int Kill(Handle handle, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillByTag(const void* tag, bool complete = false);
    static bool IsRunning(Handle handle);
    static int RunningCount();

    // Called by the frame loop.
    static void Tick(float deltaTime, float unscaledDeltaTime);
    static void Reset();
};

}  // namespace Engine
