/*
 * Holds the frame clock's values in one shared state that Reset starts afresh and BeginFrame
 * advances. The frame's deltas and sums are computed in BeginFrame and stay constant until the
 * next one, while RealtimeSinceStartup reads the monotonic clock at each call.
 */
#include "Engine/Time.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Clock.h"

namespace Engine {

namespace {

struct State {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float timeScale = 1;
    double gameTime = 0;
    double unscaledTime = 0;
    std::int64_t frameCount = 0;
    std::chrono::nanoseconds startup{0};
};

State& S() {
    static State state;
    return state;
}

constexpr float SmoothingWeight = 0.2f;

}  // namespace

float Time::DeltaTime() {
    return S().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return S().unscaledDeltaTime;
}
float Time::SmoothDeltaTime() {
    return S().smoothDeltaTime;
}
float Time::TimeScale() {
    return S().timeScale;
}
double Time::GameTime() {
    return S().gameTime;
}
double Time::UnscaledTime() {
    return S().unscaledTime;
}
std::int64_t Time::FrameCount() {
    return S().frameCount;
}

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("Engine::Time::SetTimeScale: scale " + std::to_string(scale) +
                                    " must be finite and not negative");
    // Takes effect at the next BeginFrame; the current frame's DeltaTime is already computed.
    S().timeScale = scale;
}

double Time::RealtimeSinceStartup() {
    return std::chrono::duration<double>(Clock::MonotonicNow() - S().startup).count();
}

void Time::Reset() {
    S() = State{};
    // Set after the assignment above, which zeroes it.
    S().startup = Clock::MonotonicNow();
}

void Time::BeginFrame(float unscaledDelta) {
    State& s = S();
    ++s.frameCount;
    s.unscaledDeltaTime = unscaledDelta;
    s.deltaTime = unscaledDelta * s.timeScale;
    // The first frame has no earlier average to blend with. Later, an average of 0.010 and a delta
    // of 0.020 give 0.010 + 0.010 * 0.2 = 0.012.
    s.smoothDeltaTime = s.frameCount == 1
                            ? s.deltaTime
                            : s.smoothDeltaTime + (s.deltaTime - s.smoothDeltaTime) * SmoothingWeight;
    s.gameTime += s.deltaTime;
    s.unscaledTime += unscaledDelta;
}

}  // namespace Engine
