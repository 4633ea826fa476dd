/*
 * Connects a tooltip's buttons to the callbacks of its tour. Initialize only stores the index and
 * callbacks; the click listeners are attached in OnEnable and removed in OnDisable. A click reads
 * the stored values at that moment, so Initialize may be repeated for each play without adding
 * listeners.
 */
#include "Gameplay/Tutorial/UI/TutorialTooltip.h"

#include <utility>

#include "Engine/GameObject.h"

namespace Gameplay::Tutorial::UI {

namespace {

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (auto* live = button.Get()) live->GetGameObject()->SetActive(shown);
}

}  // namespace

// In a three-step tour whose steps all have NextButtonAvailable, the panel shows next on step 0,
// previous and next on step 1, previous and close on step 2.
void TutorialTooltip::Initialize(int index, bool isPreviousActive, bool isNextActive, bool isCloseActive,
                                 IndexCallback onPreviousButtonClick, IndexCallback onNextButtonClick,
                                 IndexCallback onCloseButtonClick) {
    _index = index;
    SetShown(previousButton, isPreviousActive);
    SetShown(nextButton, isNextActive);
    SetShown(closeButton, isCloseActive);
    _onPreviousButtonClick = std::move(onPreviousButtonClick);
    _onNextButtonClick = std::move(onNextButtonClick);
    _onCloseButtonClick = std::move(onCloseButtonClick);
}

void TutorialTooltip::UpdateLocalizationKey(const std::string& key) {
    if (auto* live = text.Get()) live->SetTerm(key);
}

void TutorialTooltip::OnEnable() {
    if (auto* live = previousButton.Get()) live->OnClick().AddListener(_previous);
    if (auto* live = nextButton.Get()) live->OnClick().AddListener(_next);
    if (auto* live = closeButton.Get()) live->OnClick().AddListener(_close);
}

void TutorialTooltip::OnDisable() {
    // Stepping back enables a tooltip again, and a listener left here would then be added twice.
    if (auto* live = previousButton.Get()) live->OnClick().RemoveListener(_previous);
    if (auto* live = nextButton.Get()) live->OnClick().RemoveListener(_next);
    if (auto* live = closeButton.Get()) live->OnClick().RemoveListener(_close);
}

}  // namespace Gameplay::Tutorial::UI
