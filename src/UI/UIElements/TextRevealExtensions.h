#pragma once

#include <string>

#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Engine {
class Text;
}

namespace UI::UIElements {

// Uncovers a text character by character at a fixed rate, pausing after sentence ends.
struct TextRevealExtensions {
    static constexpr float DefaultCharsPerSecond = 45.0f;
    static constexpr float DefaultPauseAfterPunctuation = 0.15f;
    static constexpr int NoLimit = 99999;

    static Tasks::Task<void> AnimateTextAsync(Engine::Text* textComponent, std::string text,
                                              Tasks::CancellationToken animationToken);
    // Completes when the text is fully shown or the reveal was cancelled (which leaves it partly shown).
    static Tasks::Task<void> AnimateTextAsync(Engine::Text* textComponent, std::string text,
                                              float charsPerSecond, float pauseAfterPunctuation,
                                              Tasks::CancellationToken animationToken);
    static void ShowFullText(Engine::Text* textComponent);
};

}  // namespace UI::UIElements
