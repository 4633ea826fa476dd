/*
 * Runs the strategy choice before a battle and guarantees that the waiting caller gets one answer.
 * The view model keeps two parallel lists, the stored strategies used for checks and display slots
 * holding only usable skills, and one selected index addresses both. Selecting a slot or a deck
 * change updates that index and refreshes; the fight button then either reports it and closes, or
 * sends the player to the skills popup. Closing, hiding and destruction all report no choice,
 * which has no effect once an answer was given. The view draws the model, takes a lone qualifying
 * strategy by itself and registers a union blocker while shown.
 */
#include "Gameplay/Lobby/Skills/UI/Strategies/SelectStrategyPopup.h"

#include <stdexcept>
#include <utility>

#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Unions/IUnionManager.h"

namespace Gameplay::Lobby::Skills::UI::Strategies {

using NewBattle::Core::Strategies::BattleStrategyData;

SelectStrategyPopupViewModel::SelectStrategyPopupViewModel(Battle::Skills::DeckType deckType,
                                                           OnStrategySelected onStrategySelected,
                                                           std::shared_ptr<ISkillsManager> skillsManager)
    : BasePopupViewModel(nullptr),
      _skillsManager(std::move(skillsManager)),
      _onStrategySelected(std::move(onStrategySelected)),
      _deckType(deckType) {
    if (!_skillsManager) throw std::invalid_argument("SelectStrategyPopupViewModel needs the skills manager");
    // Fills the slots first so that the front one can be selected; with nothing selected yet, this
    // call skips its reselection step.
    OnDecksUpdated();
    if (!_slots.empty()) Select(_slots.front());
    _decksUpdated = _skillsManager->OnDecksUpdated.Subscribe([this] { OnDecksUpdated(); });
}

SelectStrategyPopupViewModel::~SelectStrategyPopupViewModel() {
    // A choice nobody made still ends the wait.
    Report(std::nullopt);
}

void SelectStrategyPopupViewModel::OnDecksUpdated() {
    // Kept beside the slots because the battle requirements are checked on the stored strategies,
    // not on the filtered copies.
    _strategies = _skillsManager->StrategiesByType(_deckType);
    _slots.clear();
    for (std::uint32_t i = 0; i < _strategies.size(); ++i) {
        const auto& stored = _strategies[i];
        std::vector<BattleStrategyData::SkillPtr> usable;
        // Empty places and unusable skills are dropped, so the copy can hold fewer skills than the
        // stored deck.
        for (const auto& skill : stored->Skills())
            if (skill && _skillsManager->IsSkillAvailableForUse(*skill)) usable.push_back(skill);
        _slots.push_back(std::make_shared<BattleStrategySlot>(BattleStrategySlot{
            std::make_shared<BattleStrategyData>(stored->Name, usable, stored->DeckType), i}));
    }
    // The selection moves to the new copy of its strategy (the first when it is gone): the old slot would
    // show the deck as it was before the change.
    if (_selected) {
        // Matching is by position: with index 2 selected and only two strategies left, 2 < 2 fails
        // and index 0 is taken. If none are left, the selection becomes null and no event fires.
        _selectedIndex = _selectedIndex < _slots.size() ? _selectedIndex : 0;
        _selected = _slots.empty() ? nullptr : _slots[_selectedIndex];
        if (_selected) _onSelect.Invoke(_selected);
    }
    Refresh();
}

StrategyPtr SelectStrategyPopupViewModel::SelectedStoredStrategy() const {
    // The bounds check also covers an empty list, where the index is 0 and the result is null.
    return _selectedIndex < _strategies.size() ? _strategies[_selectedIndex] : nullptr;
}

bool SelectStrategyPopupViewModel::IsAutoSelect() const {
    const auto stored = SelectedStoredStrategy();
    return IsSingleStrategy() && stored &&
           _skillsManager->CheckStrategyBattleSkillRequirements(*stored, true);
}

void SelectStrategyPopupViewModel::Select(SlotPtr slot) {
    // Slots are compared by pointer, so choosing the current one again raises no event and no
    // refresh.
    if (!slot || slot == _selected) return;
    _selected = std::move(slot);
    // Read through _selected because slot is empty after the move. Both fields are set before the
    // event, so listeners that ask for Selected() get the new slot.
    _selectedIndex = _selected->Index;
    _onSelect.Invoke(_selected);
    Refresh();
}

void SelectStrategyPopupViewModel::OnFightButtonClicked() {
    const auto stored = SelectedStoredStrategy();
    if (!stored) return;
    if (_skillsManager->CheckStrategyBattleSkillRequirements(*stored, false)) {
        _skillsManager->SetPopupStrategyData(std::nullopt);
        // Must come before the close, which reports no choice itself and would otherwise use up
        // the callback.
        Report(_selectedIndex);
        ProcessClickClose();
        return;
    }
    // The popup stays open and the callback unspent on this path, so the player can still choose
    // afterwards. The index and deck type are stored before the skills popup is opened.
    _skillsManager->SetPopupStrategyData(
        ISkillsManager::PopupStrategyData{static_cast<std::int32_t>(_selectedIndex), _deckType});
    _skillsManager->OpenSkillsPopupView();
}

void SelectStrategyPopupViewModel::Report(std::optional<std::uint32_t> index) {
    // Emptying the member before the call makes the first report the only one, even if the
    // callback leads back here. After a choice of index 1, the close that follows finds no
    // callback and does nothing.
    auto report = std::exchange(_onStrategySelected, nullptr);
    if (report) report(index);
}

void SelectStrategyPopupViewModel::ProcessClickClose() {
    BasePopupViewModel::ProcessClickClose();
    Report(std::nullopt);
}

// Covers a popup hidden without a click on close.
void SelectStrategyPopupViewModel::AfterHide() {
    BasePopupViewModel::AfterHide();
    Report(std::nullopt);
}

void SelectStrategyPopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    // The subscribed lambda holds a raw this, so it must not outlive the model's use.
    _decksUpdated.Unsubscribe();
}

// ---- view ----

std::shared_ptr<Unions::IUnionManager> SelectStrategyPopupView::UnionManager() {
    // Looked up on first need and then kept, so showing and hiding address the same manager; a
    // failed lookup is tried again next time.
    if (!_unionManager) _unionManager = GameplayFlow::TryGameplayService<Unions::IUnionManager>();
    return _unionManager;
}

void SelectStrategyPopupView::OnShow() {
    BasePopupView::OnShow();
    // The manager receives the address of a member of this view, so each add needs the matching
    // removal in OnHide.
    if (auto unions = UnionManager()) unions->AddBlocker(&_serviceBlocker);
}

void SelectStrategyPopupView::OnHide() {
    if (auto unions = UnionManager()) unions->RemoveBlocker(&_serviceBlocker);
    BasePopupView::OnHide();
}

void SelectStrategyPopupView::Draw(const std::shared_ptr<SelectStrategyPopupViewModel>& viewModel) {
    if (!viewModel) return;
    const bool single = viewModel->IsSingleStrategy();
    SetAllActive(singleStrategyObjects, single);
    SetAllActive(severalStrategiesObjects, !single);
    const auto selected = viewModel->Selected();
    // Without a selection the drawers are bound to null instead of keeping the previous strategy.
    for (const auto& drawer : selectedStrategyDrawers)
        if (auto* live = drawer.Get()) live->Bind(selected ? selected->Strategy : nullptr);
    if (auto* list = strategiesCollectionDrawer.Get(); list && !single) {
        using Selector =
            Core::UI::Selector::UISelectorModel<BattleStrategySlot,
                                                Core::UI::Selector::ISelectController<BattleStrategySlot>>;
        auto models = std::make_shared<std::vector<std::shared_ptr<Selector>>>();
        for (const auto& slot : viewModel->Slots())
            models->push_back(std::make_shared<Selector>(slot, viewModel));
        list->Bind(models);
    }
    // Kept last because it can report the choice and close the popup in the middle of a draw.
    if (viewModel->IsAutoSelect()) viewModel->OnFightButtonClicked();
}

void SelectStrategyPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    for (const auto& button : fightButtons)
        SubscribeButton(button.Get(), [this] {
            // The model is looked up at click time, so the button acts on whichever one is bound
            // then.
            if (auto viewModel = Target()) viewModel->OnFightButtonClicked();
        });
}

}  // namespace Gameplay::Lobby::Skills::UI::Strategies
