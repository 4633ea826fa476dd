/*
 * Drives the deck-editing screen: a view model keeps the selected deck type, strategy slot and
 * sort filter, and the views draw from it. Its constructor picks the deck type, builds the slots
 * and selects one, in that order, since each step reads the result of the one before. A click on a
 * card's button reaches SkillsPopupView, which calls the model; the model checks the edit, passes
 * it to the skills manager and calls Refresh. SkillsPopupView::Draw rebinds the rows, inventory,
 * counters and tutorial panels. Until the deck type's tutorial mark is set, the model edits fresh
 * strategies in place of stored ones.
 */
#include "Gameplay/Lobby/Skills/UI/Strategies/SkillsPopup.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Skills::UI::Strategies {

using Battle::Skills::DeckType;
using NewBattle::Core::Strategies::BattleStrategyData;

// Any deck type other than Pve maps to the PvP variable.
const char* MadeStrategyVariable(DeckType deckType) {
    return deckType == DeckType::Pve ? "tutor_made_strategy_pve" : "tutor_made_strategy_pvp";
}

// ---- view model ----

SkillsPopupViewModel::SkillsPopupViewModel(DeckType selectedDeckType,
                                           std::shared_ptr<ISkillsManager> skillsManager,
                                           std::shared_ptr<Tutorial::ITutorialManager> tutorialManager,
                                           std::shared_ptr<const Battle::Skills::SkillsModuleConfig> config)
    : BasePopupViewModel(nullptr),
      _skillsManager(std::move(skillsManager)),
      _tutorialManager(std::move(tutorialManager)),
      _config(std::move(config)) {
    if (!_skillsManager || !_tutorialManager || !_config)
        throw std::invalid_argument(
            "SkillsPopupViewModel needs the skills manager, the tutorials and the skills "
            "configuration");
    _decksUpdated = _skillsManager->OnDecksUpdated.Subscribe([this] { OnDecksUpdated(); });
    // ForceSelectDeckType returns silently for a type without a record, so the check after it is
    // what reports this. Later methods dereference _selectedDeckType without testing it and rely
    // on this check.
    ForceSelectDeckType(selectedDeckType);
    if (!_selectedDeckType)
        throw std::invalid_argument(
            "SkillsPopupViewModel: the skills configuration has no record of deck type " +
            std::to_string(static_cast<int>(selectedDeckType)));
    BuildStrategySlots();
    std::size_t index = 0;
    // A forced strategy counts only for the deck type being opened, and a negative forced index
    // becomes 0.
    if (const auto forced = _skillsManager->ForcePopupStrategyData();
        forced && forced->second == selectedDeckType)
        index = forced->first >= 0 ? static_cast<std::size_t>(forced->first) : 0;
    // A forced index beyond the slots (fewer slots during the tutorial or at a lower power level) shows
    // the first one rather than nothing.
    if (index >= _strategySlots.size()) index = 0;
    // BuildStrategySlots makes at least one slot, so index 0 exists even when the manager has no
    // strategies.
    Select(_strategySlots[index]);
}

SkillsPopupViewModel::~SkillsPopupViewModel() = default;

// The mark is read afresh on each call and belongs to the selected deck type, so PvE and PvP can
// be at different stages.
bool SkillsPopupViewModel::IsTutorialCompleted() const {
    return _tutorialManager->GetGlobalVariable(MadeStrategyVariable(_selectedDeckType->DeckType));
}

// Before the tutorial is completed, the player gets a new strategy that takes only the name and
// deck type of the stored one. Edits then build up in that object, and the stored strategy's
// skills are not carried over.
StrategyPtr SkillsPopupViewModel::TutorialCopy(const StrategyPtr& stored) const {
    if (IsTutorialCompleted()) return stored;
    return std::make_shared<BattleStrategyData>(stored->Name, stored->DeckType);
}

// Fills each slot by trying three sources in turn: a stored strategy with the slot's numbered
// name, a stored one at the same position that bears a plain PvE or PvP name, and a new strategy.
// With only "PvP" stored and three slots available, slot 0 takes "PvP", while slots 1 and 2 get
// new strategies named "Strategy 2" and "Strategy 3". Every slot built here therefore has a
// strategy.
void SkillsPopupViewModel::BuildStrategySlots() {
    const auto deckType = _selectedDeckType->DeckType;
    std::vector<StrategyPtr> ofType;
    for (const auto& strategy : _skillsManager->Strategies())
        if (strategy && strategy->DeckType == deckType) ofType.push_back(strategy);
    // An incomplete tutorial shows a single slot. Otherwise the manager decides, and a count of 0
    // is raised to 1 because the constructor selects a slot unconditionally.
    const std::uint32_t count =
        IsTutorialCompleted()
            ? std::max<std::uint32_t>(1, _skillsManager->GetAvailableStrategiesSlotsCount(deckType))
            : 1;
    _strategySlots.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto name = Engine::Format(StrategyNameFormat, i + 1);
        StrategyPtr strategy;
        for (const auto& stored : ofType)
            if (stored->Name == name) {
                strategy = TutorialCopy(stored);
                break;
            }
        // The position is counted among the strategies of this deck type, not in the manager's
        // full list.
        if (!strategy && i < ofType.size() &&
            (ofType[i]->Name == PveStrategyName || ofType[i]->Name == PvpStrategyName))
            strategy = TutorialCopy(ofType[i]);
        if (!strategy) strategy = std::make_shared<BattleStrategyData>(name, deckType);
        _strategySlots.push_back(std::make_shared<BattleStrategySlot>(BattleStrategySlot{strategy, i}));
    }
}

void SkillsPopupViewModel::Select(SlotPtr slot) {
    if (!_isControlsEnabled || slot == _selectedStrategySlot) return;
    // The strategy being left is checked, not the one being entered. With nothing selected there
    // is nothing to check, which lets the constructor make its first selection.
    if (_selectedStrategySlot && _selectedStrategySlot->Strategy &&
        !_skillsManager->CheckStrategyBattleSkillRequirements(*_selectedStrategySlot->Strategy, false))
        return;
    ForceSelect(std::move(slot));
}

// Works as a toggle: passing the selected slot, or null, clears the selection. Listeners get the
// new value, which may be null, before the screen is refreshed.
void SkillsPopupViewModel::ForceSelect(SlotPtr slot) {
    if (!slot && !_selectedStrategySlot) return;
    if (slot && !slot->Strategy) return;
    _selectedStrategySlot = slot == _selectedStrategySlot ? nullptr : std::move(slot);
    _onSelectStrategy.Invoke(_selectedStrategySlot);
    Refresh();
}

void SkillsPopupViewModel::SelectDeckType(DeckType deckType) {
    if (!_isControlsEnabled) return;
    ForceSelectDeckType(deckType);
}

// The stored pointer aims at one record but shares ownership of the whole configuration, so the
// record stays valid as long as anyone holds the pointer. An unknown type leaves the current
// selection as it is.
void SkillsPopupViewModel::ForceSelectDeckType(DeckType deckType) {
    const auto& records = _config->skillsDeckTypes;
    const auto found = std::find_if(records.begin(), records.end(),
                                    [deckType](const auto& r) { return r.DeckType == deckType; });
    if (found == records.end()) return;
    // Records are compared by address, which works because both pointers lead into the same
    // configuration. Choosing the current type again raises no event.
    if (_selectedDeckType && _selectedDeckType.get() == &*found) return;
    // The record lives in the configuration this model keeps.
    _selectedDeckType = DeckTypePtr(_config, &*found);
    onSelectDeckType.Invoke(_selectedDeckType);
    Refresh();
}

// The index is stored unchecked; IsCorrectBySortType treats one outside the configured list as no
// filter.
void SkillsPopupViewModel::SelectSortType(std::int32_t sortTypeIndex) {
    _selectedSortIndex = sortTypeIndex;
    Refresh();
}

bool SkillsPopupViewModel::IsSkillLockedByLimits(const Battle::Skills::ISkillData& skill) const {
    const auto strategy = SelectedStrategy();
    return strategy && _skillsManager->WouldExceedDeckLimit(skill, *strategy);
}

bool SkillsPopupViewModel::IsSkillLockedByCustomization(const Battle::Skills::ISkillData& skill) const {
    return _skillsManager->IsSkillLockedByCustomization(skill);
}

// The manager decides whether a limit would be passed, and the speed sum only decides which notice
// to show. With a total speed of 8, a skill priority of 3 and a speed limit of 10, 11 is over 10
// and the result is true. If the speed sum fits, the result is false, meaning mana.
std::optional<bool> SkillsPopupViewModel::LimitNotice(const Battle::Skills::ISkillData& skill) const {
    const auto strategy = SelectedStrategy();
    if (!strategy || !IsSkillLockedByLimits(skill)) return std::nullopt;
    const auto speedLimit = _skillsManager->GetCurrentDeckLimit().first;
    return static_cast<std::uint32_t>(strategy->TotalSpeed + skill.Priority()) > speedLimit;
}

bool SkillsPopupViewModel::IsCorrectBySortType(const Battle::Skills::ISkillData& skill) const {
    using Battle::Skills::SkillSortType;
    const auto& sortTypes = _config->skillSortTypes;
    // Without configured sort types there is nothing to filter by.
    if (_selectedSortIndex < 0 || static_cast<std::size_t>(_selectedSortIndex) >= sortTypes.size())
        return true;
    // The switch has no default, so a value without a case falls through to the throw below it. A
    // new sort type needs its own case here, or listing the inventory throws.
    switch (sortTypes[static_cast<std::size_t>(_selectedSortIndex)].SortType) {
        case SkillSortType::AllSkills:
            return true;
        case SkillSortType::Bleed:
            return skill.TickDamage().has_value();
        case SkillSortType::Stun:
            return skill.StunModifier().has_value();
        case SkillSortType::Damage:
            return skill.PhysicalDamage() != 0 || skill.LifeStealMultiplier() > 0.0f;
        case SkillSortType::LostControl:
            return skill.LostControl().has_value();
        case SkillSortType::Defence:
            return skill.DefenceChange() != 0 || skill.TempDefenceChange() != 0 ||
                   skill.DefenceDamage() != 0 || skill.DefenceIgnore() != 0 ||
                   skill.DefenceModifier().has_value();
    }
    throw std::out_of_range("SkillsPopupViewModel: unknown sort type " +
                            std::to_string(static_cast<int>(sortTypes[_selectedSortIndex].SortType)));
}

// An entry is listed when it belongs to the selected deck type, has a count above zero, passes the
// sort filter, is not already in the selected strategy and satisfies the manager's level check.
// The null test comes first because everything after it reads the skill.
bool SkillsPopupViewModel::CanShowInventorySkill(const Battle::Skills::SkillCountPair& entry) const {
    const auto& skill = entry.SkillData();
    if (!skill || skill->Deck() != _selectedDeckType->DeckType) return false;
    if (entry.CountObservable().Value() == 0) return false;
    if (!IsCorrectBySortType(*skill)) return false;
    // Skills are matched by id, so a separate object for the same skill is hidden too. Without a
    // selected strategy this step hides nothing.
    if (const auto strategy = SelectedStrategy())
        for (const auto& held : strategy->Skills())
            if (held && held->Id() == skill->Id()) return false;
    return _skillsManager->IsSkillMaxLevelInInventory(*skill);
}

std::vector<std::shared_ptr<Battle::Skills::SkillCountPair>> SkillsPopupViewModel::ShownInventory() const {
    std::vector<std::shared_ptr<Battle::Skills::SkillCountPair>> shown;
    for (const auto& entry : _skillsManager->InventorySkills())
        if (entry && CanShowInventorySkill(*entry)) shown.push_back(entry);
    return shown;
}

// The skill itself plays no part; only the number of skills is compared. The test is strict, so a
// strategy already at the maximum is refused.
bool SkillsPopupViewModel::CanAddSkillToStrategy(const Battle::Skills::ISkillData&) const {
    const auto strategy = SelectedStrategy();
    return strategy &&
           strategy->Skills().size() < _skillsManager->GetMaxStrategySkillCount(strategy->DeckType);
}

// The strict comparison keeps the strategy from dropping below the manager's minimum: with a
// minimum of 1, a strategy of 2 skills may lose one, and a strategy of 1 may not.
bool SkillsPopupViewModel::CanRemoveSkillFromStrategy(const Battle::Skills::ISkillData&) const {
    const auto strategy = SelectedStrategy();
    return strategy &&
           strategy->Skills().size() > _skillsManager->GetMinStrategySkillCount(strategy->DeckType);
}

void SkillsPopupViewModel::AddSkillToStrategySlot(const SkillPtr& skill) {
    const auto strategy = SelectedStrategy();
    if (!skill || !strategy) return;
    if (!_skillsManager->CheckSkillForAddToStrategyRequirements(*skill, *strategy)) return;
    // After the tutorial the manager is given the skill and the strategy and makes the change.
    // During it the strategy is the model's own copy, so the skill is added here first and the
    // result is sent as a whole.
    if (IsTutorialCompleted()) {
        _skillsManager->AddSkillToStrategy(skill, strategy).Forget();
    } else {
        strategy->AddSkill(skill);
        _skillsManager->UpdateStrategy(strategy).Forget();
    }
    Refresh();
}

void SkillsPopupViewModel::RemoveSkillFromStrategy(const SkillPtr& skill) {
    const auto strategy = SelectedStrategy();
    if (!skill || !strategy || !CanRemoveSkillFromStrategy(*skill)) return;
    // The same split as in AddSkillToStrategySlot: the manager removes the skill after the
    // tutorial, while during it the local copy is changed and then sent.
    if (IsTutorialCompleted()) {
        _skillsManager->RemoveSkillFromStrategy(skill, strategy).Forget();
    } else {
        strategy->RemoveSkill(skill);
        _skillsManager->UpdateStrategy(strategy).Forget();
    }
    Refresh();
}

// Unlike adding and removing, this changes the strategy directly in both tutorial states and then
// sends it whole. Negative indexes are refused before the casts, since -1 would turn into
// 4294967295.
void SkillsPopupViewModel::RearrangeSkills(std::int32_t fromSlotIndex, std::int32_t toSlotIndex) {
    const auto strategy = SelectedStrategy();
    if (!strategy || fromSlotIndex < 0 || toSlotIndex < 0) return;
    strategy->RearrangeSkills(static_cast<std::uint32_t>(fromSlotIndex),
                              static_cast<std::uint32_t>(toSlotIndex));
    _skillsManager->UpdateStrategy(strategy).Forget();
    Refresh();
}

void SkillsPopupViewModel::OnStrategiesUpdated(std::vector<StrategyPtr> strategies) {
    UpdateStrategies(std::move(strategies)).Forget();
}

Tasks::Task<void> SkillsPopupViewModel::UpdateStrategies(std::vector<StrategyPtr> strategies) {
    // The task may still be running after the caller has gone on, so it holds its own reference to
    // the manager and takes the strategies by value. The loop does not touch the model after a
    // suspension.
    auto manager = _skillsManager;
    for (const auto& strategy : strategies) {
        if (!strategy) continue;
        std::vector<GameShared::Config::SkillId> ids;
        for (const auto& skill : strategy->Skills())
            if (skill) ids.push_back(skill->Id());
        // Waiting inside the loop means that one deck's call finishes before the next deck is
        // sent.
        co_await manager->SelectDeck(std::move(ids), strategy->DeckType, strategy->Name);
    }
}

// Without a view there is no tour to play, so onFinish runs at once and a caller waiting for it is
// not left hanging.
void SkillsPopupViewModel::ShowFullTutorial(std::function<void()> onFinish) {
    if (auto* view = View())
        view->ShowFullTutorial(std::move(onFinish)).Forget();
    else if (onFinish)
        onFinish();
}

void SkillsPopupViewModel::ShowRepeatTutorial(std::function<void()> onFinish) {
    if (auto* view = View())
        view->ShowRepeatTutorial(std::move(onFinish)).Forget();
    else if (onFinish)
        onFinish();
}

void SkillsPopupViewModel::ProcessOnSkillDatabaseButtonClicked() {
    auto global = Core::App::GlobalConfig();
    const auto& statics = global ? global->StaticConfigs() : nullptr;
    if (!statics) return;
    Core::App::RequireUIManager()->ViewShow<SkillsDatabasePopupView, SkillsDatabasePopupViewModel>(
        SkillsDatabasePopupViewModel::ViewId, std::make_shared<SkillsDatabasePopupViewModel>(*statics));
}

// The deck subscription captures this model, so it is dropped together with the other callbacks.
void SkillsPopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    _decksUpdated.Unsubscribe();
}

// ---- strategy row ----

void StrategySkillSlotDrawer::Awake() {
    UIDrawer::Awake();
    SetAllActive(selectedStateObjects, false);
}

// The available and unavailable marks of a neighbour exclude each other, and both are off when
// that neighbour does not exist. The index is kept for OnRemoveClicked, which reports the place
// and not the skill.
void StrategySkillSlotDrawer::Init(bool hasPrevious, bool isPreviousAvailable, bool hasNext,
                                   bool isNextAvailable, std::uint32_t index,
                                   std::function<void(std::uint32_t)> onRemove) {
    _index = index;
    _onRemove = std::move(onRemove);
    SetAllActive(previousAvailableObjects, hasPrevious && isPreviousAvailable);
    SetAllActive(previousUnavailableObjects, hasPrevious && !isPreviousAvailable);
    SetAllActive(nextAvailableObjects, hasNext && isNextAvailable);
    SetAllActive(nextUnavailableObjects, hasNext && !isNextAvailable);
}

void StrategySkillSlotDrawer::SetHasSkill(bool hasSkill) {
    SetAllActive(filledStateObjects, hasSkill);
    SetAllActive(emptyStateObjects, !hasSkill);
}

// The look can differ from the bound slot: a drag passes false to make a filled card look empty,
// and passing true later restores the skill from the slot, which still holds it.
void StrategySkillSlotDrawer::RefreshHasSkill(bool hasSkill) {
    SetHasSkill(hasSkill);
    auto slot = Target();
    if (auto* card = skillDataDrawer.Get(); card && hasSkill && slot) card->Bind(slot->Skill);
}

void StrategySkillSlotDrawer::SetSelected(bool selected) {
    _selected = selected;
    SetAllActive(selectedStateObjects, selected);
}

void StrategySkillSlotDrawer::Draw(const std::shared_ptr<StrategySkillSlot>& slot) {
    RefreshHasSkill(slot && slot->Skill);
}

// The listeners are member objects, so Unsubscribe can hand the same ones back for removal.
void StrategySkillSlotDrawer::Subscribe(const std::shared_ptr<StrategySkillSlot>&) {
    if (auto* b = selectButton.Get()) b->OnClick().AddListener(_select);
    if (auto* b = detailsButton.Get()) b->OnClick().AddListener(_details);
    if (auto* b = removeButton.Get()) b->OnClick().AddListener(_remove);
    if (auto* b = closeSelectedButton.Get()) b->OnClick().AddListener(_closeSelected);
}

void StrategySkillSlotDrawer::Unsubscribe(const std::shared_ptr<StrategySkillSlot>&) {
    if (auto* b = selectButton.Get()) b->OnClick().RemoveListener(_select);
    if (auto* b = detailsButton.Get()) b->OnClick().RemoveListener(_details);
    if (auto* b = removeButton.Get()) b->OnClick().RemoveListener(_remove);
    if (auto* b = closeSelectedButton.Get()) b->OnClick().RemoveListener(_closeSelected);
}

// A second click on a selected card deselects it. Empty places and rows locked by SetCanSelect
// ignore the click.
void StrategySkillSlotDrawer::OnSelectClicked() {
    auto slot = Target();
    if (!slot || !slot->Skill || !_canSelect) return;
    SetSelected(!_selected);
}

void StrategySkillSlotDrawer::OnDetailsClicked() {
    auto slot = Target();
    if (slot && slot->Skill && openDetails) openDetails(*slot->Skill);
    SetSelected(false);
}

void StrategySkillSlotDrawer::OnRemoveClicked() {
    if (_onRemove) _onRemove(_index);
    SetSelected(false);
}

// Without a translation the key itself serves as the pattern, so index 0 gives
// "skills/skill_strategy_name 1". Indexes start at 0 and the displayed numbers at 1.
std::string BattleStrategyDrawer::ToStrategyName(std::uint32_t index) {
    const auto format = Engine::Localize::Translate(NameLocalizationKey);
    return Engine::Format(format ? *format : std::string(NameLocalizationKey) + " {0}", index + 1);
}

// The drawers come in the list's order, which Draw relies on for numbering places. Items of
// another type are left out.
std::vector<StrategySkillSlotDrawer*> BattleStrategyDrawer::SlotDrawers() const {
    std::vector<StrategySkillSlotDrawer*> drawers;
    if (auto* list = strategySkillsDrawer.Get())
        for (auto* item : list->Items())
            if (auto* slot = dynamic_cast<StrategySkillSlotDrawer*>(item)) drawers.push_back(slot);
    return drawers;
}

// This reaches only the drawers present now, and Draw sets them all back to selectable. A lock
// therefore has to be applied again after each redraw, as SkillsPopupView::Draw does.
void BattleStrategyDrawer::SetCanSelect(bool canSelect) {
    for (auto* slot : SlotDrawers()) slot->SetCanSelect(canSelect);
}

// Turns a place back into a skill. A row with empty places can report an index past the last
// skill, such as place 3 of a strategy with 2 skills, and that is ignored.
void BattleStrategyDrawer::OnStrategySkillRemoved(std::uint32_t strategySkillIndex) {
    auto strategy = Target();
    if (!strategy || strategySkillIndex >= strategy->Skills().size() || !_onRemoveSkillFromStrategy) return;
    _onRemoveSkillFromStrategy(strategy->Skills()[strategySkillIndex]);
}

void BattleStrategyDrawer::Draw(const std::shared_ptr<BattleStrategyData>& strategy) {
    auto* list = strategySkillsDrawer.Get();
    if (list == nullptr) return;
    // A null strategy leaves this list empty, and binding it still happens, so the row does not
    // keep showing the previous strategy.
    auto slots = std::make_shared<std::vector<std::shared_ptr<StrategySkillSlot>>>();
    if (strategy) {
        const auto& skills = strategy->Skills();
        // With drawEmptySlots the row has a fixed number of places, and those past the last skill
        // get a null skill.
        const std::size_t places =
            drawEmptySlots ? static_cast<std::size_t>(BattleStrategyData::MaxSkillCount) : skills.size();
        for (std::size_t i = 0; i < places; ++i)
            slots->push_back(std::make_shared<StrategySkillSlot>(
                StrategySkillSlot{static_cast<std::int32_t>(i), i < skills.size() ? skills[i] : nullptr}));
    }
    list->Bind(slots);
    const auto drawers = SlotDrawers();
    const std::size_t n = drawers.size();
    // Neighbour marks depend only on the position: of three drawers the first gets a next mark,
    // the middle one both, and the last a previous mark. Each existing neighbour is passed as
    // available.
    for (std::size_t i = 0; i < n; ++i) {
        drawers[i]->Init(i != 0, i != 0, i + 1 != n, i + 1 != n, static_cast<std::uint32_t>(i),
                         [this](std::uint32_t index) { OnStrategySkillRemoved(index); });
        drawers[i]->SetCanSelect(true);
    }
}

void BattleStrategySlotDrawer::Draw(const std::shared_ptr<BattleStrategySlot>& slot) {
    if (!slot) return;
    const auto name = BattleStrategyDrawer::ToStrategyName(slot->Index);
    for (const auto& label : nameLabels)
        if (auto* live = label.Get()) live->SetText(name);
    // A locked slot has no strategy to bind, so the inner row is left untouched and only the
    // locked objects are switched on.
    if (auto* inner = strategyDrawer.Get(); inner && slot->Strategy) inner->Bind(slot->Strategy);
    SetAllActive(unlockedStateObjects, slot->Strategy != nullptr);
    SetAllActive(lockedStateObjects, slot->Strategy == nullptr);
}

// Both groups are set on each call, which hides the reason left over from an earlier notice before
// the animation starts.
void NotEnoughPointsNoticeView::Show(bool isSpeed) {
    SetAllActive(notEnoughSpeedObjects, isSpeed);
    SetAllActive(notEnoughManaObjects, !isSpeed);
    AnimatedNotificationView::Show();
}

// ---- view ----

namespace {
// Not hiding (a hide keeps the object active until its transition ends) and in a shown hierarchy.
bool ScreenShown(const ::Core::UI::UIElement& view) {
    return view.IsVisible() && view.GetGameObject()->ActiveInHierarchy();
}
}  // namespace

// The screen is tested again after the wait because it may have been hidden while the panel
// played. A missing panel is no failure, and the sequence goes on. onFinish is handed only to a
// panel that actually plays, so ShowFullTutorial passes nullptr and looks after its own callback.
Tasks::Task<bool> SkillsPopupView::PlayWhileShown(SkillsPopupTutorial* panel,
                                                  std::function<void()> onFinish) {
    // A panel played on a hidden screen would never close.
    if (!ScreenShown(*this)) co_return false;
    if (panel != nullptr) co_await panel->PlayAsync(std::move(onFinish));
    co_return ScreenShown(*this);
}

Tasks::Task<void> SkillsPopupView::ShowFullTutorial(std::function<void()> onFinish) {
    // The guard lives in the coroutine's frame, so its destructor runs onFinish at each co_return,
    // at the normal end and when an exception leaves the body.
    struct Finish {
        std::function<void()> onFinish;
        ~Finish() {
            if (onFinish) onFinish();
        }
    } finish{std::move(onFinish)};
    if (!co_await PlayWhileShown(skillsPopupTutorial.Get(), nullptr)) co_return;
    // The inventory is counted once, after the first panel and before the add panels. With two
    // cards listed, the first two add panels play and the third is skipped.
    std::size_t listed = 0;
    if (auto* inventory = inventorySkillsDrawer.Get()) listed = inventory->Items().size();
    SkillsPopupTutorial* const addPanels[] = {addSkillTutorial.Get(), addSecondSkillTutorial.Get(),
                                              addThirdSkillTutorial.Get()};
    for (std::size_t i = 0; i < 3 && i < listed; ++i)
        if (!co_await PlayWhileShown(addPanels[i], nullptr)) co_return;
    auto ui = ::Core::App::UIManager();
    auto* popup =
        ui ? ui->GetUiElement<StrategiesPopupView>(StrategiesPopupViewModel::ViewId, true, nullptr, -1)
           : nullptr;
    auto* closePanel = popup ? popup->closeButtonTutorial.Get() : nullptr;
    if (closePanel != nullptr && ScreenShown(*popup)) co_await closePanel->PlayAsync(nullptr);
}

Tasks::Task<void> SkillsPopupView::ShowRepeatTutorial(std::function<void()> onFinish) {
    // Each path deals with onFinish once: it runs directly when the screen is hidden or there is
    // no panel, and otherwise it is handed to the panel.
    if (!ScreenShown(*this)) {
        if (onFinish) onFinish();
        co_return;
    }
    if (auto* panel = skillsPopupTutorial.Get())
        co_await panel->PlayAsync(std::move(onFinish));
    else if (onFinish)
        onFinish();
}

void SkillsPopupView::OnAddSkillClicked(const SkillPtr& skill) {
    auto viewModel = Target();
    if (!viewModel || !skill) return;
    // The condition tests whether there is a notice at all, not its value: a result holding false
    // still enters the branch and shows the mana notice.
    if (const auto isSpeed = viewModel->LimitNotice(*skill)) {
        if (auto* notice = notEnoughPointsNoticeView.Get()) notice->Show(*isSpeed);
        return;
    }
    viewModel->AddSkillToStrategySlot(skill);
}

void SkillsPopupView::OnRemoveSkillClicked(const SkillPtr& skill) {
    if (auto viewModel = Target()) viewModel->RemoveSkillFromStrategy(skill);
}

void SkillsPopupView::Draw(const std::shared_ptr<SkillsPopupViewModel>& viewModel) {
    if (!viewModel) return;
    using Selector =
        Core::UI::Selector::UISelectorModel<BattleStrategySlot,
                                            Core::UI::Selector::ISelectController<BattleStrategySlot>>;
    // The view model itself is passed as the select controller, so choosing a slot in this list
    // ends in its Select method.
    if (auto* slots = strategiesDrawer.Get()) {
        auto models = std::make_shared<std::vector<std::shared_ptr<Selector>>>();
        for (const auto& slot : viewModel->StrategySlots())
            models->push_back(std::make_shared<Selector>(slot, viewModel));
        slots->Bind(models);
    }
    const auto strategy = viewModel->SelectedStrategy();
    if (auto* row = strategyDrawer.Get()) {
        // The remove callback is set before the row is bound. Edits change the strategy object in
        // place, so Redraw builds the row again from its current skills.
        row->Initialize([this](const SkillPtr& skill) { OnRemoveSkillClicked(skill); });
        row->Bind(strategy);
        row->Redraw();
        // A tour keeps the row's cards from being selected across the redraws of its adds.
        if (!viewModel->IsControlsEnabled()) row->SetCanSelect(false);
        auto manager = viewModel->SkillsManager();
        // This loop follows the redraw so that the details handler reaches the drawers the row has
        // now. The handler holds the manager alone and needs neither the view nor the model.
        for (auto* slot : row->SlotDrawers())
            slot->openDetails = [manager](const Battle::Skills::ISkillData& skill) {
                manager->OpenSkillInfoPopupView(skill);
            };
    }
    if (auto* inventory = inventorySkillsDrawer.Get()) {
        inventory->Bind(std::make_shared<std::vector<std::shared_ptr<Battle::Skills::SkillCountPair>>>(
            viewModel->ShownInventory()));
        auto manager = viewModel->SkillsManager();
        for (auto* item : inventory->Items()) {
            auto* card = dynamic_cast<InventorySkillDrawer*>(item);
            // Cards without an entry are skipped. For the rest the skill can be dereferenced,
            // because CanShowInventorySkill has already turned away entries without one.
            if (card == nullptr || !card->Target()) continue;
            const auto& skill = *card->Target()->SkillData();
            card->Initialize(
                viewModel->IsSkillLockedByLimits(skill), viewModel->IsSkillLockedByCustomization(skill),
                [manager](const SkillPtr& s) { manager->OpenSkillInfoPopupView(*s); },
                [this](const SkillPtr& s) { OnAddSkillClicked(s); });
        }
    }
    const auto [speedLimit, manaLimit] = viewModel->SkillsManager()->GetCurrentDeckLimit();
    // With no strategy selected the counters show 0 against the limit.
    if (auto* counter = strategySpeedCounter.Get())
        counter->Show(strategy ? static_cast<std::int32_t>(strategy->TotalSpeed) : 0,
                      static_cast<std::int32_t>(speedLimit));
    if (auto* counter = strategyManaCounter.Get())
        counter->Show(strategy ? static_cast<std::int32_t>(strategy->TotalMana) : 0,
                      static_cast<std::int32_t>(manaLimit));
    if (auto* dropdown = sortDropdownView.Get(); dropdown && !viewModel->SkillSortTypes().empty()) {
        // The keys keep the order of the configured sort types, so the index the dropdown reports
        // can be used directly in SelectSortType. The weak pointer keeps the dropdown's callback
        // from prolonging the model's life.
        std::vector<std::string> keys;
        for (const auto& sortType : viewModel->SkillSortTypes()) keys.push_back(sortType.Localization);
        std::weak_ptr<SkillsPopupViewModel> weak = viewModel;
        dropdown->Init(
            keys,
            [weak](int index) {
                if (auto model = weak.lock()) model->SelectSortType(index);
            },
            viewModel->SelectedSortIndex());
    }
    // The drag component and the panels are given the model on every draw, so after the screen is
    // bound to another model they follow it.
    if (auto* dragAndDrop = dragAndDropView.Get()) dragAndDrop->Init(viewModel);
    for (auto* panel : {skillsPopupTutorial.Get(), addSkillTutorial.Get(), addSecondSkillTutorial.Get(),
                        addThirdSkillTutorial.Get()})
        if (panel != nullptr) panel->Init(viewModel);
}

// The view keeps no record of which panel is playing, so each one that exists is told to close.
void SkillsPopupView::OnHide() {
    for (auto* panel : {skillsPopupTutorial.Get(), addSkillTutorial.Get(), addSecondSkillTutorial.Get(),
                        addThirdSkillTutorial.Get()})
        if (panel != nullptr) panel->ForceCloseTutorial();
    BasePopupView::OnHide();
}

void SkillsPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // The handler looks up the target at the moment of the click, so it uses the model bound then
    // and does nothing without one.
    SubscribeButton(skillDatabaseButton.Get(), [this] {
        if (auto viewModel = Target()) viewModel->ProcessOnSkillDatabaseButtonClicked();
    });
}

}  // namespace Gameplay::Lobby::Skills::UI::Strategies
