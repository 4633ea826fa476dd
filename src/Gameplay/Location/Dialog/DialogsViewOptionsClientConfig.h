#pragma once

namespace Gameplay::Location::Dialog {

// How dialogs are shown: text speed, pauses and answer timing (built out by the dialogs subsystem). The
// global configuration holds one as editor data; it never comes from the server.
struct DialogsViewOptionsClientConfig {
    float BlockSkipAnimationTime = 0.0f;
    float CharsPerSecond = 0.0f;
    float PauseAfterPunctuation = 0.0f;
    float AnswersDelayBeforeShow = 0.0f;
    float AnswersFadeInDuration = 0.0f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("BlockSkipAnimationTime", self.BlockSkipAnimationTime);
        visit("CharsPerSecond", self.CharsPerSecond);
        visit("PauseAfterPunctuation", self.PauseAfterPunctuation);
        visit("AnswersDelayBeforeShow", self.AnswersDelayBeforeShow);
        visit("AnswersFadeInDuration", self.AnswersFadeInDuration);
    }
    friend bool operator==(const DialogsViewOptionsClientConfig&,
                           const DialogsViewOptionsClientConfig&) = default;
};

}  // namespace Gameplay::Location::Dialog
