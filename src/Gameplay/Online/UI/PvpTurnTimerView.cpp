/*
 * Shows one side's turn countdown at a time. StartTimer picks the side, clears its text and bar
 * and stores the end time; Update then redraws both from the realtime clock until that time has
 * passed and runs the stored callback once. StartAutoHit swaps the player's timer for the notice
 * and holds Update off until the next StartTimer. The end time must be taken from the same clock
 * that Now reads.
 */
#include "Gameplay/Online/UI/PvpTurnTimerView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Time.h"

namespace Gameplay::Online::UI {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

float Now() {
    return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

std::string Digits(long long value, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*lld", width, value);
    return text;
}

}  // namespace

// With "mm\:ss", 75.9 seconds are cut to 75 and give "01:15"; negative spans count as zero.
std::string PvpTurnTimerView::FormatSeconds(const std::string& format, float seconds) {
    // Whole seconds of the span, as a time span shows them.
    const long long total = static_cast<long long>(std::floor(std::max(0.0f, seconds)));
    const long long hours = total / 3600, minutes = total / 60 % 60, secs = total % 60;
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\' && i + 1 < format.size()) {
            text += format[++i];
            continue;
        }
        const bool pair = i + 1 < format.size() && format[i + 1] == c;
        // -1 marks a character that is no time field, so it is copied as it stands, as is a
        // backslash that ends the format.
        long long value = -1;
        if (c == 'h') value = hours;
        if (c == 'm') value = minutes;
        if (c == 's') value = secs;
        if (value < 0) {
            text += c;
            continue;
        }
        text += Digits(value, pair ? 2 : 1);
        if (pair) ++i;
    }
    return text;
}

Engine::Text* PvpTurnTimerView::ChosenText() const {
    return _isPlayerTimer ? playerTimerText.Get() : enemyTimerText.Get();
}

Engine::Image* PvpTurnTimerView::ChosenBar() const {
    return _isPlayerTimer ? playerTimerProgressBar.Get() : enemyTimerProgressBar.Get();
}

void PvpTurnTimerView::StartTimer(bool isPlayerTimer, float endTime, std::function<void()> onEnd) {
    _isPlayerTimer = isPlayerTimer;
    if (auto* bar = ChosenBar()) bar->SetFillAmount(0.0f);
    if (auto* text = ChosenText()) text->SetText("");
    SetActive(enemyTimerRoot, !isPlayerTimer);
    SetActive(playerTimerRoot, isPlayerTimer);
    SetActive(autoHitObject, false);
    _onEnd = std::move(onEnd);
    _startTime = Now();
    _endTime = endTime;
    _turnTimerState = TurnTimerState::RunningTimer;
    _isPlaying = true;
}

void PvpTurnTimerView::StartAutoHit() {
    SetActive(playerTimerRoot, false);
    SetActive(autoHitObject, true);
    _turnTimerState = TurnTimerState::AutoHit;
}

void PvpTurnTimerView::Update() {
    if (!_isPlaying || _turnTimerState != TurnTimerState::RunningTimer) return;
    const float now = Now();
    const float left = std::max(0.0f, _endTime - now);
    // Started at 100 and ending at 130, the bar is half full at 115. Equal times would divide by
    // zero, so they give an empty bar.
    const float progress =
        _startTime == _endTime ? 0.0f : std::clamp((now - _startTime) / (_endTime - _startTime), 0.0f, 1.0f);
    if (auto* bar = ChosenBar()) bar->SetFillAmount(progress);
    if (auto* text = ChosenText()) text->SetText(FormatSeconds(timeFormat, left));
    if (now <= _endTime) return;
    // Cleared before the callback runs, so that a StartTimer made inside it leaves the new
    // countdown playing.
    _isPlaying = false;
    // Taken first: the callback may start the next countdown.
    auto onEnd = std::move(_onEnd);
    _onEnd = nullptr;
    if (onEnd) onEnd();
}

}  // namespace Gameplay::Online::UI
