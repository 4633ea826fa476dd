/*
 * Shows a progress fraction as filled images and as a rounded number in text labels. Direct calls,
 * a new maximum and the running tween all pass through SetProgress, so images and labels stay in
 * step.
 */
#include "UI/UIElements/ProgressBar.h"

#include <cmath>
#include <cstdint>

#include "Engine/Format.h"
#include "Engine/Tween.h"

namespace UI::UIElements {

namespace {

// Nearest whole number, halves to the even neighbour (12.5 gives 12, 13.5 gives 14): the default
// rounding mode.
std::int64_t RoundHalfToEven(double value) {
    return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace

void ProgressBar::SetProgress(float value) {
    _currentProgress = value;
    for (const auto& image : images)
        if (auto* live = image.Get()) live->SetFillAmount(value);
    // The labels show the fraction scaled by the maximum: 0.5 with a maximum of 25 is 12.5 and
    // shows 12.
    const auto shown = RoundHalfToEven(static_cast<double>(value) * static_cast<double>(_progressMax));
    const auto text = Engine::Format(textFormat, shown);
    for (const auto& label : texts)
        if (auto* live = label.Get()) live->SetText(text);
}

void ProgressBar::SetMaxProgress(float value) {
    _progressMax = value;
    // Redraws with the unchanged fraction, as the number shown depends on the maximum.
    SetProgress(_currentProgress);
}

void ProgressBar::StartVirtualProgress(float targetProgress, float duration) {
    Engine::TweenOptions options;
    // The tag is how StopVirtualProgress finds this bar's tweens; the callback captures this, so
    // the bar must outlive them.
    options.tag = this;
    Engine::Tweens::To(
        _currentProgress, targetProgress, duration, [this](float v) { SetProgress(v); }, nullptr, options);
}

void ProgressBar::StopVirtualProgress() {
    Engine::Tweens::KillByTag(this, false);
}

}  // namespace UI::UIElements
