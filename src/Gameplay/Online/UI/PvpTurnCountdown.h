#pragma once

// Drives the turn countdown of a PvP fight on the HUD's timer. The turn running when the fight is shown
// counts down the seconds the server has left it, on the player's side (the fight's data does not say whose
// turn it is); every later turn counts down the full turn time from the moment the previous skill use
// arrived, on the side of that use's target, whose turn it now is. When the player's time runs out before
// the server's next skill use, the timer shows the automatic hit. The HUD may show after the fight's data
// has come: a countdown waits, on the frame loop, for the timer to exist, and keeps its end time. Main
// thread.

#include <functional>

#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Online::UI {

class PvpTurnTimerView;

class PvpTurnCountdown {
public:
    // The timer of the shown PvP HUD; nullptr while there is none.
    using TimerLookup = std::function<PvpTurnTimerView*()>;

    // std::invalid_argument without a lookup.
    PvpTurnCountdown(TimerLookup timer, float turnSeconds);
    ~PvpTurnCountdown();
    PvpTurnCountdown(const PvpTurnCountdown&) = delete;
    PvpTurnCountdown& operator=(const PvpTurnCountdown&) = delete;

    // The turn running when the fight is shown: secondsLeft from now (at least 0).
    void Start(double secondsLeft);
    // A skill use arrived: the next turn, of its target, has the full turn time from now.
    void OnSkillUsed(bool targetIsPlayer);
    // The fight is over: a countdown still waiting for its timer is dropped; the shown one stays as it is.
    void Stop();

private:
    void Count(bool isPlayerTimer, float endTime);
    Tasks::Task<void> ApplyWhenShown(Tasks::CancellationToken token);
    void Apply(PvpTurnTimerView& timer);

    TimerLookup _timer;
    float _turnSeconds;
    bool _isPlayerTimer = true;
    float _endTime = 0.0f;
    bool _waiting = false;
    Tasks::CancellationTokenSource _lifetime;
};

}  // namespace Gameplay::Online::UI
