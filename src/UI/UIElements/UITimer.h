#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Cancellation.h"
#include "UI/UIElements/ProgressBar.h"
#include "Utils/TimerTool.h"

namespace Meta::NetworkManager {
class ServerTime;
}

namespace UI::UIElements {

// The countdown display: once a second of game time it writes the time left into its texts in a
// composite format over (days, hours, minutes, seconds), moves an optional bar, calls back, and fires the
// animator triggers "Init" at the start, "Alarm" once little time is left and "Out" at the end.
class UITimer : public Engine::Component {
public:
    using TimeSpan = Utils::TimeSpan;
    using DateTime = Wire::DateTime;

    bool localizeFormat = true;
    std::string timerFormat = "ui_timer_dhms";
    bool lessDayTimer = false;
    std::string lessDayTimerFormat = "ui_timer_hms";
    std::vector<Engine::Ref<Engine::Text>> timers;
    Engine::Ref<Engine::Localize> timerParameter;
    Engine::Ref<ProgressBar> progress;
    bool invertedProgress = false;
    Engine::Ref<Engine::Animator> animator;
    int animatorAlarmThreshold = 5;

    ~UITimer() override;

    // Counts down the duration time; totalTime is the full period, for the bar. Stops a running countdown
    // first and returns at once. onUpdate gets the time left after each draw; onComplete runs once at the
    // end.
    void StartTimer(TimeSpan time, TimeSpan totalTime, std::function<void(TimeSpan)> onUpdate = nullptr,
                    std::function<void()> onComplete = nullptr);
    // Counts down to endTime on the server's clock (App::NetworkManager()'s), read again at every tick.
    // std::logic_error when there is no network manager.
    void StartTimer(DateTime endTime, TimeSpan totalTime, std::function<void(TimeSpan)> onUpdate = nullptr,
                    std::function<void()> onComplete = nullptr);
    void StopTimer();
    bool IsCounting() const { return _tokenSource != nullptr; }
    void SetProgressVisible(bool visible);
    // The look of a countdown that has not begun: empty texts, the bar at its start.
    void Clean();

protected:
    void OnDisable() override { StopTimer(); }
    void OnDestroy() override { StopTimer(); }

private:
    friend struct UITimerCountdown;
    void Start(std::shared_ptr<const Meta::NetworkManager::ServerTime> clock, DateTime endTime, TimeSpan time,
               TimeSpan totalTime, std::function<void(TimeSpan)> onUpdate, std::function<void()> onComplete);
    void DrawTime(TimeSpan left, TimeSpan total);
    void Fire(int trigger);

    std::unique_ptr<Tasks::CancellationTokenSource> _tokenSource;
    // Shares the network manager's ownership, so the clock outlives a manager replaced mid-countdown.
    std::shared_ptr<const Meta::NetworkManager::ServerTime> _serverTime;
};

}  // namespace UI::UIElements
