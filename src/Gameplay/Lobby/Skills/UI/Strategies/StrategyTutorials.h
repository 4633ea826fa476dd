#pragma once

// The strategies popup's tour panel, which ends with the popup's close button (the deck-editing screen's
// own panel, SkillsPopupTutorial, is beside that screen). Main thread.

#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Tutorial/UI/TutorialPanel.h"

namespace Gameplay::Lobby::Skills::UI::Strategies {

struct StrategiesPopupTutorialStep : Tutorial::UI::TutorialViewStepConfig {
    // The press of CloseButton moves the tour on (whether or not the popup closes).
    bool SubscribeOnCloseButton = false;
    Engine::Ref<Engine::Button> CloseButton;
};

class StrategiesPopupTutorial : public Tutorial::UI::TutorialPanel<StrategiesPopupTutorialStep> {
protected:
    void OnShowTutorialStep(StrategiesPopupTutorialStep& step) override;
    void OnHideLastTutorialStep(StrategiesPopupTutorialStep& step) override;

private:
    Engine::Action<> _next{[this] {
        if (IsTutorialActive()) PlayNextStep();
    }};
};

}  // namespace Gameplay::Lobby::Skills::UI::Strategies
