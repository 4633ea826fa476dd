/*
 * Backs the strategy editor: it filters the skills, tells which strategies can take a skill, and
 * changes the strategies in place. The list is its own while the strategy objects are shared with
 * the caller, so a changed skill shows there at once, but a new or removed strategy reaches the
 * caller only through the save callback. SaveStrategies runs that callback as often as it is
 * called, and ProcessClickClose uses it up.
 */
#include "Gameplay/TestBattle/TestBattleStrategyPopupViewModel.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Engine/Format.h"
#include "Engine/UI/Localize.h"

namespace Gameplay::TestBattle {

using Battle::Skills::DeckType;
using Battle::Skills::ISkillData;
using NewBattle::Core::Strategies::BattleStrategyData;

// _strategyCounter reads the member _strategies because the parameter has been moved from by then,
// so _strategies has to be declared before it in the class.
TestBattleStrategyPopupViewModel::TestBattleStrategyPopupViewModel(
    std::vector<SkillPtr> skills, std::vector<StrategyPtr> strategies, std::uint32_t manaLimit,
    std::uint32_t speedLimit, std::uint32_t availableSlotsCount,
    std::vector<std::uint32_t> earnRatioLimitsPve, std::vector<std::uint32_t> earnRatioLimitsPvp,
    SaveAction onNeedToSaveAction)
    : BasePopupViewModel(nullptr),
      _skills(std::move(skills)),
      _strategies(std::move(strategies)),
      _manaLimit(manaLimit),
      _speedLimit(speedLimit),
      _availableSlotsCount(availableSlotsCount),
      _earnRatioLimitsPve(std::move(earnRatioLimitsPve)),
      _earnRatioLimitsPvp(std::move(earnRatioLimitsPvp)),
      _strategyCounter(static_cast<int>(_strategies.size())),
      _onNeedToSaveAction(std::move(onNeedToSaveAction)) {}

bool TestBattleStrategyPopupViewModel::CanAddSkillToStrategy(const ISkillData& skill,
                                                             const BattleStrategyData& strategy) const {
    const std::uint32_t mana = strategy.TotalMana + skill.ManaCost();
    const std::uint32_t speed = strategy.TotalSpeed + skill.Priority();
    // The limits themselves are out of reach: with a limit of 100, a strategy at 60 can take a
    // skill of 39 but not one of 40.
    return mana < _manaLimit && speed < _speedLimit;
}

bool TestBattleStrategyPopupViewModel::CanHighlightStrategy(const ISkillData& skill,
                                                            const BattleStrategyData& strategy) const {
    const std::size_t count = strategy.Skills().size();
    if (count > MaxHighlightedSkillCount || strategy.DeckType != skill.Deck()) return false;
    return CanAddSkillToStrategy(skill, strategy) && count < _availableSlotsCount;
}

// Returns true only when the skill went in. The selection is kept either way, so the same skill
// can be offered to another strategy; Reset clears it.
bool TestBattleStrategyPopupViewModel::SetSelectedStrategy(const StrategyPtr& strategy) {
    if (!_selectedSkill || !strategy || strategy->DeckType != _selectedSkill->Deck()) return false;
    if (!CanAddSkillToStrategy(*_selectedSkill, *strategy)) return false;
    const std::size_t before = strategy->Skills().size();
    if (before >= _availableSlotsCount) return false;
    strategy->AddSkill(_selectedSkill);
    // A full strategy refuses the skill (and logs it): that is no addition.
    return strategy->Skills().size() > before;
}

std::vector<std::string> TestBattleStrategyPopupViewModel::GetSkillStrategies(const ISkillData& skill) const {
    std::vector<std::string> names;
    for (const auto& strategy : _strategies)
        if (strategy->HasSkill(skill)) names.push_back(strategy->Name);
    return names;
}

// The result refers to a member, so it is valid only while this view model lives.
const std::vector<std::uint32_t>& TestBattleStrategyPopupViewModel::GetEarnRatioLimits(
    DeckType deckType) const {
    switch (deckType) {
        case DeckType::Pvp:
            return _earnRatioLimitsPvp;
        case DeckType::Pve:
            return _earnRatioLimitsPve;
        default:
            throw std::out_of_range("deckType");
    }
}

std::vector<TestBattleStrategyPopupViewModel::SkillPtr> TestBattleStrategyPopupViewModel::GetShownSkills(
    const std::string& searchText) const {
    if (searchText.empty()) return _skills;
    std::vector<SkillPtr> shown;
    for (const auto& skill : _skills) {
        // A skill with no translated name can be found by its id alone. Both searches are
        // case-sensitive.
        const auto name = Engine::Localize::Translate(skill->Visual().NameLocalizationKey()).value_or("");
        if (name.find(searchText) != std::string::npos ||
            skill->Id().ToString().find(searchText) != std::string::npos)
            shown.push_back(skill);
    }
    return shown;
}

void TestBattleStrategyPopupViewModel::RemoveStrategy(const StrategyPtr& strategy) {
    // Compares pointers, not contents, so another strategy with the same name and skills stays.
    std::erase(_strategies, strategy);
    Refresh();
}

void TestBattleStrategyPopupViewModel::ProcessNewStrategyClicked() {
    // The counter starts at the number of strategies and never goes down. With two in the list the
    // new one is "Strategy 3", and if that is removed the next is "Strategy 4".
    ++_strategyCounter;
    AddNewStrategy(std::make_shared<BattleStrategyData>(Engine::Format("Strategy {0}", _strategyCounter),
                                                        DeckType::Pve));
}

void TestBattleStrategyPopupViewModel::AddNewStrategy(StrategyPtr strategy) {
    _strategies.push_back(std::move(strategy));
    Refresh();
}

void TestBattleStrategyPopupViewModel::Reset() {
    _selectedSkill.reset();
    Refresh();
}

void TestBattleStrategyPopupViewModel::ProcessClickDeleteSkillFromStrategy(const StrategyPtr& strategy,
                                                                           const SkillPtr& skill) {
    if (strategy && skill) strategy->RemoveSkill(skill);
}

void TestBattleStrategyPopupViewModel::SaveStrategies() {
    if (_onNeedToSaveAction) _onNeedToSaveAction(_strategies);
}

void TestBattleStrategyPopupViewModel::ProcessClickClose() {
    // The base close drops the callbacks it knows; the save callback is taken first all the same.
    auto save = std::move(_onNeedToSaveAction);
    // A moved-from std::function is left in an unspecified state, so it is cleared by hand. A
    // second close then saves nothing.
    _onNeedToSaveAction = nullptr;
    BasePopupViewModel::ProcessClickClose();
    // _strategies is read after the base close, so this object has to outlive that call.
    if (save) save(_strategies);
}

}  // namespace Gameplay::TestBattle

#endif
