#pragma once

// The countdown of a PvP turn: the player's or the opponent's remaining time as a text and a filling bar,
// and the automatic-hit notice once the player's time ran out. Times are seconds on the application's
// running clock. Main thread.

#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Gameplay::Online::UI {

enum class TurnTimerState : int { RunningTimer = 0, AutoHit = 1 };

class PvpTurnTimerView : public Engine::Component {
public:
    // Editor data; each optional.
    Engine::Ref<Engine::Text> playerTimerText;
    Engine::Ref<Engine::Image> playerTimerProgressBar;
    Engine::Ref<Engine::GameObject> playerTimerRoot;
    Engine::Ref<Engine::Text> enemyTimerText;
    Engine::Ref<Engine::Image> enemyTimerProgressBar;
    Engine::Ref<Engine::GameObject> enemyTimerRoot;
    // A time-span format: "mm", "ss", "hh" (two digits), "m", "s", "h", "\" before a literal character.
    std::string timeFormat = "mm\\:ss";
    Engine::Ref<Engine::GameObject> autoHitObject;

    // Counts down the player's (true) or the opponent's time to endTime; onEnd runs once when it has passed.
    void StartTimer(bool isPlayerTimer, float endTime, std::function<void()> onEnd);
    // The player's time ran out and the automatic hit plays: the countdown stops, onEnd is not called.
    void StartAutoHit();

    TurnTimerState State() const { return _turnTimerState; }
    bool IsPlaying() const { return _isPlaying; }

    // The seconds formatted with a time-span format as above; other characters are copied.
    static std::string FormatSeconds(const std::string& format, float seconds);

protected:
    void Update() override;

private:
    Engine::Text* ChosenText() const;
    Engine::Image* ChosenBar() const;

    TurnTimerState _turnTimerState = TurnTimerState::RunningTimer;
    float _startTime = 0.0f;
    float _endTime = 0.0f;
    bool _isPlayerTimer = false;
    bool _isPlaying = false;
    std::function<void()> _onEnd;
};

}  // namespace Gameplay::Online::UI
