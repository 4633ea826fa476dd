/*
 * Runs a countdown as a detached coroutine that draws the time left, reports it and waits a
 * second, until nothing is left. Both StartTimer overloads stop the previous countdown and go
 * through Start, which creates the token source that ties the coroutine to the timer. A non-null
 * _tokenSource is what marks a countdown as running: StopTimer takes it away and cancels it, and
 * the coroutine clears it on reaching the end. A cancelled countdown does not call onComplete.
 */
#include "UI/UIElements/UITimer.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Meta/NetworkManager/ServerTime.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"
#include "Utils/AnimatorHashes.h"

namespace UI::UIElements {

namespace {

constexpr auto Tick = std::chrono::seconds(1);
constexpr auto Day = std::chrono::hours(24);

double Seconds(Utils::TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

}  // namespace

struct UITimerCountdown {
    // With a clock the time left is endTime less the server's time, read at every tick; without one it is
    // time, less one tick per tick.
    static Tasks::Task<void> Run(UITimer* timer, Tasks::CancellationToken token,
                                 std::shared_ptr<const Meta::NetworkManager::ServerTime> clock,
                                 Wire::DateTime endTime, Utils::TimeSpan time, Utils::TimeSpan total,
                                 std::function<void(Utils::TimeSpan)> onUpdate,
                                 std::function<void()> onComplete) {
        timer->Fire(Utils::AnimatorHashes::InitAnimatorHash);
        bool alarmed = false;
        auto left = clock ? endTime - clock->CurrentServerTime() : time;
        while (left > Utils::TimeSpan::zero()) {
            timer->DrawTime(left, total);
            if (onUpdate) onUpdate(left);
            // The comparison is strict and the flag lets the alarm fire once. With a threshold of
            // 5, a countdown in whole seconds fires it at 4 left; one that starts at 3 fires it on
            // its first pass.
            if (!alarmed && Seconds(left) < static_cast<double>(timer->animatorAlarmThreshold)) {
                alarmed = true;
                timer->Fire(Utils::AnimatorHashes::AlarmAnimatorHash);
            }
            // The wait is not cut short; the token is read after it, before the timer is touched again.
            co_await Tasks::Delay(Tick, Tasks::DelayType::DeltaTime);
            if (token.IsCancellationRequested()) co_return;
            // Reading the clock again makes up for ticks that came late. Without a clock each wait
            // takes off exactly one second, however long it really lasted.
            left = clock ? endTime - clock->CurrentServerTime()
                         : left - std::chrono::duration_cast<Utils::TimeSpan>(Tick);
        }
        // Draws a plain zero, because the time left may have dropped below zero between two ticks,
        // or been so from the start.
        timer->DrawTime(Utils::TimeSpan::zero(), total);
        timer->Fire(Utils::AnimatorHashes::OutAnimatorHash);
        // Cleared before the callback, so that IsCounting() is already false inside it and a
        // countdown started from there keeps its own token source.
        timer->_tokenSource.reset();
        if (onComplete) onComplete();
    }
};

UITimer::~UITimer() {
    StopTimer();
}

void UITimer::StartTimer(TimeSpan time, TimeSpan totalTime, std::function<void(TimeSpan)> onUpdate,
                         std::function<void()> onComplete) {
    StopTimer();
    Start(nullptr, DateTime{}, time, totalTime, std::move(onUpdate), std::move(onComplete));
}

void UITimer::StartTimer(DateTime endTime, TimeSpan totalTime, std::function<void(TimeSpan)> onUpdate,
                         std::function<void()> onComplete) {
    // Comes before the network manager is fetched, so the old countdown is stopped even when that
    // call throws.
    StopTimer();
    auto network = Core::App::RequireNetworkManager();
    // The aliasing constructor: the pointer leads to the clock while the reference count is the
    // manager's.
    _serverTime = std::shared_ptr<const Meta::NetworkManager::ServerTime>(network, &network->ServerTime());
    Start(_serverTime, endTime, TimeSpan::zero(), totalTime, std::move(onUpdate), std::move(onComplete));
}

void UITimer::Start(std::shared_ptr<const Meta::NetworkManager::ServerTime> clock, DateTime endTime,
                    TimeSpan time, TimeSpan totalTime, std::function<void(TimeSpan)> onUpdate,
                    std::function<void()> onComplete) {
    // Linked to the component's destroy token, so destruction cancels the countdown as well as
    // StopTimer does.
    _tokenSource = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    UITimerCountdown::Run(this, _tokenSource->Token(), std::move(clock), endTime, time, totalTime,
                          std::move(onUpdate), std::move(onComplete))
        .Forget();
}

void UITimer::StopTimer() {
    if (!_tokenSource) return;
    // Moved out before Cancel, so that a StopTimer reached from within the cancellation finds no
    // source and returns at once.
    auto source = std::move(_tokenSource);
    source->Cancel();
}

void UITimer::Fire(int trigger) {
    if (auto* live = animator.Get()) live->SetTrigger(trigger);
}

void UITimer::DrawTime(TimeSpan left, TimeSpan total) {
    // Exactly 24 hours left still uses the long format; the short one begins below that.
    const bool shortFormat = lessDayTimer && left < std::chrono::duration_cast<TimeSpan>(Day);
    std::string format = shortFormat ? lessDayTimerFormat : timerFormat;
    // A term without a translation gives an empty format, which leaves the texts blank.
    if (localizeFormat) format = Engine::Localize::Translate(format).value_or("");
    std::string text;
    if (!format.empty()) {
        // Fractions of a second are cut off. 93784 seconds split into 1 day, 2 hours, 3 minutes
        // and 4 seconds, and the days remain the first argument in the short format too.
        const auto whole = std::chrono::duration_cast<std::chrono::seconds>(left).count();
        const auto days = whole / 86400;
        const auto hours = (whole / 3600) % 24;
        const auto minutes = (whole / 60) % 60;
        const auto seconds = whole % 60;
        text = Engine::Format(format, days, hours, minutes, seconds);
    }
    for (const auto& label : timers)
        if (auto* live = label.Get()) live->SetText(text);
    if (auto* parameter = timerParameter.Get()) parameter->SetParameterValue("time", text, true);
    if (auto* bar = progress.Get()) {
        // A period of no length counts as over.
        const double totalSeconds = Seconds(total);
        const float fractionLeft =
            totalSeconds > 0.0 ? static_cast<float>(Seconds(left) / totalSeconds) : 0.0f;
        // With 30 of 120 seconds left the fraction is 0.25: the bar stands at 0.75, or at 0.25
        // when inverted.
        bar->SetProgress(invertedProgress ? fractionLeft : 1.0f - fractionLeft);
    }
}

void UITimer::SetProgressVisible(bool visible) {
    if (auto* bar = progress.Get()) bar->GetGameObject()->SetActive(visible);
}

void UITimer::Clean() {
    for (const auto& label : timers)
        if (auto* live = label.Get()) live->SetText("");
    // The same value that DrawTime gives while the whole period is left. A running countdown is
    // not stopped here and draws over this at its next tick.
    if (auto* bar = progress.Get()) bar->SetProgress(invertedProgress ? 1.0f : 0.0f);
}

}  // namespace UI::UIElements
