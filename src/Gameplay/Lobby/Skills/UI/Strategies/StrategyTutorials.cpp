/*
 * Gives the deck screens' tour panels their own behaviour on top of the shared panel, which calls
 * the hooks as a tour plays, shows or hides a step, and closes. The skills panel locks the normal
 * controls, lets the player add a highlighted copy of an inventory card, and unlocks everything at
 * the close. The strategies panel moves on when the popup's close button is pressed.
 */
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategyTutorials.h"

#include <utility>
#include <vector>

#include "Gameplay/Lobby/Skills/UI/Strategies/SkillsPopup.h"

namespace Gameplay::Lobby::Skills::UI::Strategies {

void SkillsPopupTutorial::Init(std::shared_ptr<SkillsPopupViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    HideHighlightedSkill();
}

void SkillsPopupTutorial::HideHighlightedSkill() {
    if (auto* highlighted = highlightedSkillDrawer.Get()) highlighted->GetGameObject()->SetActive(false);
}

// Locks or unlocks dragging, the view model's controls and selection in the strategy row together.
// A part that is not set is skipped.
void SkillsPopupTutorial::SetControlsEnabled(bool enabled) {
    if (auto* dragAndDrop = dragAndDropView.Get()) dragAndDrop->SetEnabled(enabled);
    if (_viewModel) _viewModel->SetControlsEnabled(enabled);
    if (auto* row = battleStrategyDrawer.Get()) row->SetCanSelect(enabled);
}

void SkillsPopupTutorial::OnPlay() {
    SetControlsEnabled(false);
}

// Applies the step's button flags to the inventory cards, then, for a highlight step, puts the
// panel's own card over the chosen one. If that card, its skill or the highlighted drawer is
// missing, the step goes on without it.
void SkillsPopupTutorial::OnShowTutorialStep(SkillPopupTutorialStep& step) {
    auto* inventory = inventorySkillsDrawer.Get();
    const auto items = inventory ? inventory->Items() : std::vector<Core::UI::Drawers::UIDrawer<>*>{};
    for (auto* item : items)
        if (auto* card = dynamic_cast<InventorySkillDrawer*>(item)) {
            card->SetAddButtonActive(step.ShowAddButton);
            card->SetInfoButtonActive(step.ShowInfoButton);
        }
    if (!step.HighlightSkill) return;
    // Returns the list to its top and keeps x. This comes before the card's position is read,
    // since scrolling moves the cards.
    if (auto* content = skillsScrollContent.Get())
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
    auto* highlighted = highlightedSkillDrawer.Get();
    // Guards against a short list: with an empty inventory, index 0 fails 0 < 0 and card is null.
    auto* card = step.SkillIndexToHighlight < items.size()
                     ? dynamic_cast<InventorySkillDrawer*>(items[step.SkillIndexToHighlight])
                     : nullptr;
    if (highlighted == nullptr || card == nullptr || !card->Target()) return;
    highlighted->GetTransform()->SetPosition(card->GetTransform()->Position());
    highlighted->GetGameObject()->SetActive(true);
    highlighted->Bind(card->Target());
    // The skill is added first, then the tour moves on.
    highlighted->Initialize(false, false, nullptr, [this](const SkillPtr& skill) {
        if (_viewModel) _viewModel->AddSkillToStrategySlot(skill);
        OnAddButtonClicked();
    });
    if (auto* tooltip = step.TutorialTooltip.Get(); tooltip && card->AddButton())
        tooltip->GetTransform()->SetPosition(card->AddButton()->GetTransform()->Position());
}

void SkillsPopupTutorial::OnHideLastTutorialStep(SkillPopupTutorialStep& step) {
    if (step.HighlightSkill) HideHighlightedSkill();
}

void SkillsPopupTutorial::OnCloseTutorial() {
    SetControlsEnabled(true);
    if (auto* inventory = inventorySkillsDrawer.Get())
        for (auto* item : inventory->Items())
            if (auto* card = dynamic_cast<InventorySkillDrawer*>(item)) {
                // Steps leave their own flags on the cards, so both buttons are turned back on for
                // normal use.
                card->SetAddButtonActive(true);
                card->SetInfoButtonActive(true);
            }
}

void SkillsPopupTutorial::OnAddButtonClicked() {
    // A press outside a running tour does not advance it.
    if (IsTutorialActive()) PlayNextStep();
}

void StrategiesPopupTutorial::OnShowTutorialStep(StrategiesPopupTutorialStep& step) {
    if (!step.SubscribeOnCloseButton) return;
    // _next is a member so that the same action object can be passed to RemoveListener later.
    if (auto* button = step.CloseButton.Get()) button->OnClick().AddListener(_next);
}

void StrategiesPopupTutorial::OnHideLastTutorialStep(StrategiesPopupTutorialStep& step) {
    if (auto* button = step.CloseButton.Get()) button->OnClick().RemoveListener(_next);
}

}  // namespace Gameplay::Lobby::Skills::UI::Strategies
