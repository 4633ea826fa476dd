/*
 * Picks a random hint on enable and then swaps it by a timer that restarts itself. Each elapsed
 * run shows a new hint and calls StartTimer again, until OnDisable stops it. Awake must run first,
 * since it converts the interval that the timer uses.
 */
#include "UI/UIElements/HintDrawer.h"

#include <charconv>
#include <chrono>
#include <string>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Random.h"

namespace UI::UIElements {

namespace {

// Reads the number of hints from a localized text. A missing text, a failed parse or trailing
// characters give 0: "12" yields 12, "12 " yields 0.
int HintsCount() {
    const auto text = Engine::Localize::Translate(HintDrawer::HintsCountKey);
    if (!text) return 0;
    int count = 0;
    const auto* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, count);
    if (ec != std::errc() || ptr != end) return 0;
    return count;
}

}  // namespace

void HintDrawer::Awake() {
    // Converted once, so a later change to changeHintSeconds affects the check in StartTimer but
    // not the interval.
    _changeHintTime =
        std::chrono::duration_cast<Utils::TimeSpan>(std::chrono::duration<double>(changeHintSeconds));
}

void HintDrawer::OnEnable() {
    ShowRandomHint();
    StartTimer();
}

void HintDrawer::OnDisable() {
    _changeHintTimer->Stop();
}

void HintDrawer::OnDestroy() {
    _changeHintTimer->Stop();
    _changeHintTimer->Dispose();
}

void HintDrawer::StartTimer() {
    // A change time of zero or less would elapse at once and restart from its own callback without end.
    if (!(changeHintSeconds > 0.0f)) {
        // The negated comparison above also refuses NaN, which a plain "<= 0" test would let
        // through.
        if (!_refusedChangeTime)
            Engine::Debug::LogError(
                Engine::Format("HintDrawer changeHintSeconds must be above 0, is {0}: "
                               "the hint does not change",
                               changeHintSeconds));
        _refusedChangeTime = true;
        return;
    }
    _changeHintTimer->Start(
        _changeHintTime,
        [this] {
            ShowRandomHint();
            StartTimer();
        },
        DestroyCancellationToken());
}

void HintDrawer::ShowRandomHint() {
    const int count = HintsCount();
    // A count of 0 skips the random draw and falls back to the terms ending in 1, such as
    // "hints/hint_title_1".
    const int n = count > 0 ? Engine::Random::Range(0, count) : 0;
    if (auto* title = titleLocalize.Get()) title->SetTerm(Engine::Format(HintTitleFormat, n + 1));
    if (auto* body = bodyLocalize.Get()) body->SetTerm(Engine::Format(HintBodyFormat, n + 1));
}

}  // namespace UI::UIElements
