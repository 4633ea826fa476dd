/*
 * Runs a number on a label from one value to another along the game clock. PlayAnimation records
 * the values and the time span and raises the animator flag; Update then recomputes the number
 * from the clock each frame, so frame length does not add up to an error, and lowers the flag at
 * the end.
 */
#include "Gameplay/Lobby/StatsDrawers/CounterAnimations.h"

#include <algorithm>

#include "Engine/Format.h"
#include "Engine/Time.h"

namespace Gameplay::Lobby::StatsDrawers {

std::int32_t CounterAnimations::ValueAt(std::int32_t from, std::int32_t to, float start, float end,
                                        float now) {
    float t = end == start ? 0.0f : (now - start) / (end - start);
    // Clamping makes a late frame land on the target: counting 0 to 100 over 2.5 s, 1 s gives t =
    // 0.4 and 40, while 2.6 s gives 1.04, cut to 1, and 100.
    t = std::clamp(t, 0.0f, 1.0f);
    const float value = t * static_cast<float>(to - from) + static_cast<float>(from);
    return static_cast<std::int32_t>(value);
}

void CounterAnimations::PlayAnimation(std::int32_t from, std::int32_t to, float animationDuration) {
    if (auto* text = counterText.Get()) text->SetText(Engine::Format("{0}", from));
    _fromValue = from;
    _targetValue = to;
    _calculatingRewardStartTime = static_cast<float>(Engine::Time::GameTime());
    _calculatingRewardEndTime = _calculatingRewardStartTime + animationDuration;
    _showingAnimation = true;
    if (auto* live = animator.Get()) live->SetBool(ShowingRewardParameter, true);
}

void CounterAnimations::Update() {
    if (!_showingAnimation) return;
    const auto now = static_cast<float>(Engine::Time::GameTime());
    if (auto* text = counterText.Get()) {
        text->SetText(Engine::Format("{0}", ValueAt(_fromValue, _targetValue, _calculatingRewardStartTime,
                                                    _calculatingRewardEndTime, now)));
    }
    // The end is tested after the text is written, so the last frame still shows the final value.
    if (now < _calculatingRewardEndTime) return;
    _showingAnimation = false;
    if (auto* live = animator.Get()) live->SetBool(ShowingRewardParameter, false);
}

}  // namespace Gameplay::Lobby::StatsDrawers
