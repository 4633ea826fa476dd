/*
 * Reveals a text by raising the label's limit of visible characters one step at a time. The short
 * overload only fills in the default speed and pause; the long one is a coroutine that sets the
 * text, lays it out and then loops over timed waits. ShowFullText lifts the limit but does not
 * stop a reveal that is still running, which sets its own limit again at its next step.
 */
#include "UI/UIElements/TextRevealExtensions.h"

#include <chrono>
#include <cmath>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"
#include "Tasks/Waits.h"

namespace UI::UIElements {

Tasks::Task<void> TextRevealExtensions::AnimateTextAsync(Engine::Text* textComponent, std::string text,
                                                         Tasks::CancellationToken animationToken) {
    return AnimateTextAsync(textComponent, std::move(text), DefaultCharsPerSecond,
                            DefaultPauseAfterPunctuation, std::move(animationToken));
}

Tasks::Task<void> TextRevealExtensions::AnimateTextAsync(Engine::Text* textComponent, std::string text,
                                                         float charsPerSecond, float pauseAfterPunctuation,
                                                         Tasks::CancellationToken animationToken) {
    // Written as a negated comparison so that NaN is caught too, along with zero and negative
    // rates.
    if (!(charsPerSecond > 0.0f)) {
        Engine::Debug::LogError(Engine::Format("Invalid charsPerSecond: {0}, using default", charsPerSecond));
        charsPerSecond = DefaultCharsPerSecond;
    }
    if (textComponent == nullptr) co_return;
    // The label can be destroyed during a wait, so the loop asks this reference again at each step
    // instead of using the raw pointer.
    Engine::Ref<Engine::Text> target(textComponent);
    textComponent->SetText(std::move(text));
    textComponent->ForceMeshUpdate();
    const auto characters = textComponent->LaidOutCharacters();
    const int n = static_cast<int>(characters.size());
    if (n == 0) {
        textComponent->SetMaxVisibleCharacters(NoLimit);
        co_return;
    }
    textComponent->SetMaxVisibleCharacters(0);
    auto linked = Tasks::CancellationTokenSource::CreateLinkedTokenSource(
        std::vector<Tasks::CancellationToken>{animationToken, textComponent->DestroyCancellationToken()});
    const auto token = linked.Token();
    // i is the number of visible characters. With n = 3 the steps 0, 1, 2 and 3 each end in a
    // wait, and step 4 lifts the limit.
    for (int i = 0;; ++i) {
        auto* live = target.Get();
        if (live == nullptr) co_return;
        if (i > n) {
            live->SetMaxVisibleCharacters(NoLimit);
            co_return;
        }
        live->SetMaxVisibleCharacters(i);
        double wait = 1.0 / charsPerSecond;
        // The extra pause follows the character just uncovered, at i - 1, and is left out after
        // the last one. At the defaults a full stop inside the text waits 1/45 + 0.15, about 0.17
        // seconds.
        if (i >= 1 && i < n && pauseAfterPunctuation > 0.0f) {
            const auto& uncovered = characters[static_cast<std::size_t>(i - 1)];
            if (uncovered == "." || uncovered == "!" || uncovered == "?") wait += pauseAfterPunctuation;
        }
        co_await Tasks::Delay(std::chrono::duration<double>(wait), Tasks::DelayType::DeltaTime);
        if (token.IsCancellationRequested()) co_return;
    }
}

void TextRevealExtensions::ShowFullText(Engine::Text* textComponent) {
    if (textComponent != nullptr) textComponent->SetMaxVisibleCharacters(NoLimit);
}

}  // namespace UI::UIElements
