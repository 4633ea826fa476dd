/*
 * Moves through the tutorial pages and draws the current one. A button press reaches Move, which
 * steps the model's page number; the model then calls Refresh, and Draw reads the number to fill
 * in the page. The model knows the lower end of the range, while the view, which holds the pages,
 * takes care of the upper end.
 */
#include "Gameplay/Location/UI/RivuruvSense/RivuruvSenseTutorialPopup.h"

#include <algorithm>
#include <stdexcept>

namespace Gameplay::Location::UI {

void RivuruvSenseTutorialPopupViewModel::PreviousPage() {
    // Thrown before the number changes, so a failed call leaves the page at 0.
    if (_currentPage == 0) throw std::logic_error("Can't switch to previous page");
    --_currentPage;
    Refresh();
}

void RivuruvSenseTutorialPopupViewModel::NextPage() {
    ++_currentPage;
    Refresh();
}

void RivuruvSenseTutorialPopupView::Draw(const std::shared_ptr<RivuruvSenseTutorialPopupViewModel>& model) {
    // An empty list has to stop here: count - 1 would be -1, and std::clamp needs a lower bound
    // that is not above the upper one.
    if (!model || tutorialSteps.empty()) return;
    const int count = static_cast<int>(tutorialSteps.size());
    const int index = std::clamp(model->CurrentPage(), 0, count - 1);
    const auto& page = tutorialSteps[static_cast<std::size_t>(index)];
    if (auto* text = tutorialText.Get()) text->SetTerm(page.TranslationKey);
    if (auto* icon = stepIcon.Get()) icon->SetSprite(page.Icon);
    if (auto* group = stepIconGroup.Get()) group->SetActive(page.Icon != nullptr);
    for (const auto& image : imagesToSwitchColors) {
        if (auto* live = image.Get()) {
            const auto own = live->GetColor();
            // Takes the page's red, green and blue but keeps the image's own alpha, so its
            // transparency survives page changes.
            live->SetColor({page.Color.r, page.Color.g, page.Color.b, own.a});
        }
    }
    // With three pages, index 0 allows just next, index 1 both, and index 2 just previous. A
    // single page allows neither.
    const bool canPrevious = index > 0;
    const bool canNext = index < count - 1;
    for (const auto& object : previousEnabledObjects)
        if (auto* live = object.Get()) live->SetActive(canPrevious);
    for (const auto& object : nextEnabledObjects)
        if (auto* live = object.Get()) live->SetActive(canNext);
    if (auto* live = previousButton.Get()) live->SetInteractable(canPrevious);
    if (auto* live = nextButton.Get()) live->SetInteractable(canNext);
}

void RivuruvSenseTutorialPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* live = previousButton.Get()) live->OnClick().AddListener(_previous);
    if (auto* live = nextButton.Get()) live->OnClick().AddListener(_next);
}

void RivuruvSenseTutorialPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* live = previousButton.Get()) live->OnClick().RemoveListener(_previous);
    if (auto* live = nextButton.Get()) live->OnClick().RemoveListener(_next);
}

void RivuruvSenseTutorialPopupView::Move(bool forward) {
    auto model = Target();
    if (!model) return;
    if (forward)
        model->NextPage();
    else
        model->PreviousPage();
}

}  // namespace Gameplay::Location::UI
