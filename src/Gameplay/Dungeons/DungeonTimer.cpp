/*
 * Runs the countdown as a detached coroutine that works on the timer through a raw pointer, so
 * cancelling the token is what parts the two.
 */
#include "Gameplay/Dungeons/DungeonTimer.h"

#include <chrono>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Gameplay::Dungeons {

namespace {

Tasks::Task<void> CountDown(DungeonTimer* timer, DungeonTimer::TimeSpan time, std::function<void()> onElapsed,
                            Tasks::CancellationToken token) {
    timer->SetRemainingTime(time);
    while (timer->RemainingTime() > DungeonTimer::TimeSpan::zero()) {
        try {
            co_await Tasks::Delay(std::chrono::seconds(1), token);
        } catch (const Tasks::OperationCanceledException&) {
            co_return;
        }
        if (token.IsCancellationRequested()) co_return;
        timer->SetRemainingTime(timer->RemainingTime() - std::chrono::seconds(1));
    }
    // Lifts a negative rest to zero: a start of -5 s skips the loop, having reported -5, and
    // reports 0 here.
    timer->SetRemainingTime(DungeonTimer::TimeSpan::zero());
    if (onElapsed) onElapsed();
}

}  // namespace

DungeonTimer::~DungeonTimer() {
    // The coroutine still holds this pointer; once cancelled it returns after its wait without
    // touching the timer again.
    if (_tokenSource) _tokenSource->Cancel();
}

void DungeonTimer::Start(TimeSpan time, std::function<void()> onElapsed) {
    Engine::Debug::Log(Engine::Format("{0} {1} - Time {2}", "DungeonTimer", "Start",
                                      std::chrono::duration_cast<std::chrono::seconds>(time).count()));
    // Without this the old countdown would go on, and two coroutines would take seconds off the
    // same remaining time.
    Stop();
    _tokenSource = std::make_unique<Tasks::CancellationTokenSource>();
    CountDown(this, time, std::move(onElapsed), _tokenSource->Token()).Forget();
}

void DungeonTimer::Stop() {
    Engine::Debug::Log("DungeonTimer Stop");
    if (!_tokenSource) return;
    _tokenSource->Cancel();
    _tokenSource.reset();
}

std::string DungeonTimer::GetTimeFormatted(TimeSpan time) {
    // Fractions are cut off first, so less than one second also gives the empty string; 93784 s (a
    // day, 2 h, 3 min, 4 s) gives 02:03:04.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count();
    if (seconds <= 0) return {};
    return Engine::Format(TimerFormat, (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

}  // namespace Gameplay::Dungeons
