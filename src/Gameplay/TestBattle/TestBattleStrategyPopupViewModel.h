#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// The strategy editor of the test battle, opened over the setup popup: every skill of the static data
// beside the tester's strategies. A picked skill goes into a strategy of its deck that has a free slot and
// room under the mana and speed limits; strategies are added, renamed and deleted, skills removed. The
// edited list goes back to the setup popup when the editor closes, and only then is it saved. Developer
// builds only.

#if RV_DEVELOPER_COMMANDS

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"

namespace Gameplay::TestBattle {

class TestBattleStrategyPopupView;

class TestBattleStrategyPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<TestBattleStrategyPopupView,
                                                     TestBattleStrategyPopupViewModel> {
public:
    static constexpr const char* ViewId = "TestBattleStrategyPopupView";
    // A skill in a strategy of more than this many skills is never offered to it.
    static constexpr std::size_t MaxHighlightedSkillCount = 9;
    using SkillPtr = std::shared_ptr<const Battle::Skills::ISkillData>;
    using StrategyPtr = std::shared_ptr<NewBattle::Core::Strategies::BattleStrategyData>;
    using SaveAction = std::function<void(std::vector<StrategyPtr>)>;

    TestBattleStrategyPopupViewModel(std::vector<SkillPtr> skills, std::vector<StrategyPtr> strategies,
                                     std::uint32_t manaLimit, std::uint32_t speedLimit,
                                     std::uint32_t availableSlotsCount,
                                     std::vector<std::uint32_t> earnRatioLimitsPve,
                                     std::vector<std::uint32_t> earnRatioLimitsPvp,
                                     SaveAction onNeedToSaveAction);

    const std::vector<SkillPtr>& Skills() const { return _skills; }
    const std::vector<StrategyPtr>& Strategies() const { return _strategies; }
    std::uint32_t ManaLimit() const { return _manaLimit; }
    std::uint32_t SpeedLimit() const { return _speedLimit; }
    std::uint32_t AvailableSlotsCount() const { return _availableSlotsCount; }
    std::uint32_t GetAvailableSlotsCount() const { return _availableSlotsCount; }
    const std::vector<std::uint32_t>& EarnRatioLimitsPve() const { return _earnRatioLimitsPve; }
    const std::vector<std::uint32_t>& EarnRatioLimitsPvp() const { return _earnRatioLimitsPvp; }
    // The skill waiting to be put into a strategy; none before a skill is picked and after it was added.
    const SkillPtr& SelectedSkill() const { return _selectedSkill; }

    // Both totals with the skill stay below their limits (100 and 100 leave at most 99).
    bool CanAddSkillToStrategy(const Battle::Skills::ISkillData& skill,
                               const NewBattle::Core::Strategies::BattleStrategyData& strategy) const;
    // Whether a picked skill lights the strategy up: same deck, a free slot, room under both limits.
    bool CanHighlightStrategy(const Battle::Skills::ISkillData& skill,
                              const NewBattle::Core::Strategies::BattleStrategyData& strategy) const;
    // Adds the selected skill to the strategy; false, changing nothing, without a selected skill, for
    // another deck, over a limit or without a free slot.
    bool SetSelectedStrategy(const StrategyPtr& strategy);
    // The names, in list order, of the strategies holding a skill of the same id and level.
    std::vector<std::string> GetSkillStrategies(const Battle::Skills::ISkillData& skill) const;
    // std::out_of_range naming "deckType" for a deck other than Pve and Pvp.
    const std::vector<std::uint32_t>& GetEarnRatioLimits(Battle::Skills::DeckType deckType) const;
    // The offered skills whose translated name or "id:level" text holds searchText (case-sensitive); all
    // of them for an empty text.
    std::vector<SkillPtr> GetShownSkills(const std::string& searchText) const;

    void RemoveStrategy(const StrategyPtr& strategy);
    // Appends "Strategy {0}" of deck Pve with the raised counter, which starts at the number of strategies
    // the editor was opened with.
    void ProcessNewStrategyClicked();
    void AddNewStrategy(StrategyPtr strategy);
    void SetSelectedSkill(SkillPtr skill) { _selectedSkill = std::move(skill); }
    // No selected skill; the popup redraws.
    void Reset();
    void ProcessClickDeleteSkillFromStrategy(const StrategyPtr& strategy, const SkillPtr& skill);
    // The save callback with the list, nothing else.
    void SaveStrategies();
    // Hides the popup, then hands the list to the save callback.
    void ProcessClickClose() override;

private:
    std::vector<SkillPtr> _skills;
    std::vector<StrategyPtr> _strategies;
    std::uint32_t _manaLimit;
    std::uint32_t _speedLimit;
    std::uint32_t _availableSlotsCount;
    std::vector<std::uint32_t> _earnRatioLimitsPve;
    std::vector<std::uint32_t> _earnRatioLimitsPvp;
    SkillPtr _selectedSkill;
    int _strategyCounter;
    SaveAction _onNeedToSaveAction;
};

}  // namespace Gameplay::TestBattle

#endif
