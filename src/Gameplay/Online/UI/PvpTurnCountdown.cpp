#include "Gameplay/Online/UI/PvpTurnCountdown.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Engine/Time.h"
#include "Gameplay/Online/UI/PvpTurnTimerView.h"
#include "Tasks/Waits.h"

namespace Gameplay::Online::UI {

namespace {

// The timer's own clock.
float Now() {
    return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

}  // namespace

PvpTurnCountdown::PvpTurnCountdown(TimerLookup timer, float turnSeconds)
    : _timer(std::move(timer)), _turnSeconds(std::max(0.0f, turnSeconds)) {
    if (!_timer) throw std::invalid_argument("PvpTurnCountdown needs the lookup of its timer");
}

PvpTurnCountdown::~PvpTurnCountdown() {
    _lifetime.Cancel();
}

void PvpTurnCountdown::Start(double secondsLeft) {
    Count(true, Now() + static_cast<float>(std::max(0.0, secondsLeft)));
}

void PvpTurnCountdown::OnSkillUsed(bool targetIsPlayer) {
    Count(targetIsPlayer, Now() + _turnSeconds);
}

void PvpTurnCountdown::Stop() {
    _lifetime.Cancel();
    _lifetime = Tasks::CancellationTokenSource();
    _waiting = false;
}

void PvpTurnCountdown::Count(bool isPlayerTimer, float endTime) {
    _isPlayerTimer = isPlayerTimer;
    _endTime = endTime;
    if (auto* timer = _timer()) {
        Apply(*timer);
        return;
    }
    // One wait serves every countdown that comes before the timer: the latest is applied.
    if (_waiting) return;
    _waiting = true;
    ApplyWhenShown(_lifetime.Token()).Forget();
}

Tasks::Task<void> PvpTurnCountdown::ApplyWhenShown(Tasks::CancellationToken token) {
    PvpTurnTimerView* timer = nullptr;
    // Checked after each frame rather than thrown: a dropped wait ends quietly.
    while (!token.IsCancellationRequested() && !(timer = _timer())) co_await Tasks::NextFrame();
    if (token.IsCancellationRequested()) co_return;
    _waiting = false;
    Apply(*timer);
}

void PvpTurnCountdown::Apply(PvpTurnTimerView& timer) {
    // Only the player's own time running out plays the automatic hit; the opponent's turn simply ends.
    std::function<void()> onEnd;
    if (_isPlayerTimer) onEnd = [&timer] { timer.StartAutoHit(); };
    timer.StartTimer(_isPlayerTimer, _endTime, std::move(onEnd));
}

}  // namespace Gameplay::Online::UI
