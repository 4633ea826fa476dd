#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Gameplay/NewBattle/Core/BattleTypes.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategy.h"
#include "Gameplay/NewBattle/Core/TurnData.h"

namespace Gameplay::NewBattle::Core {

// Plans the skill uses of a battle: who acts when in each step, whom they aim at, and their numbers.
class BattleTurnCalculator {
public:
    static constexpr int MaxPreviewStrategies = 10;

    // Throws std::invalid_argument for two empty teams.
    BattleTurnCalculator(TeamView playerTeam, TeamView enemyTeam);

    int MaxStrategySize() const { return _maxStrategySize; }
    // The fighters of the larger team.
    std::size_t MaxTeamSize() const { return std::max(_playerTeam.size(), _enemyTeam.size()); }
    // The sum of the fighters' skill counts: the numbers one strategy round consumes.
    std::uint32_t TotalSkills() const { return _totalSkills; }
    // How many uses a step holds: the fighters with a skill at that index.
    std::uint32_t StepCount(int strategySkillIndex) const;

    std::vector<IBattleActor*> GetTargets(const Battle::Skills::ISkillData& skill, TeamView team) const;
    void GetTargets(const Battle::Skills::ISkillData& skill, TeamView team,
                    std::vector<IBattleActor*>& out) const;

    std::vector<TurnData> GetStrategyTurns(int strategySkillIndex, std::uint32_t& skillCounter) const;
    std::vector<TurnData> GetAllStrategyTurns(std::uint32_t startSkillIndex) const;
    // The use that carries the number; valid until the next call. Throws std::runtime_error
    // "Failed to find turn [n]" when no use carries it.
    const TurnData& CalculateTurn(std::uint32_t skillCounter);

    std::vector<Strategies::BattleStrategyRoundTurnsData> GetPreviewStrategyTurns(
        std::uint32_t strategyRound, std::uint32_t startSkillUseIndex) const;
    // The same into a list whose entries are reused.
    void FillPreviewStrategyTurns(std::uint32_t strategyRound, std::uint32_t startSkillUseIndex,
                                  std::vector<Strategies::BattleStrategyRoundTurnsData>& out);
    Strategies::BattleStrategyRoundTurnsData CalculateStrategyTurns(std::uint32_t strategyRound,
                                                                    std::uint32_t& round,
                                                                    std::uint32_t& skillIndex) const;

private:
    // The uses of one step, sorted and numbered, written over the front of a reused list.
    void BuildStep(int strategySkillIndex, std::uint32_t& skillCounter, std::vector<TurnData>& turns,
                   std::size_t& count) const;
    void SortStep(std::vector<TurnData>& turns, std::size_t count) const;
    void FillRound(std::uint32_t strategyRound, std::uint32_t& skillIndex,
                   Strategies::BattleStrategyRoundTurnsData& out);

    TeamView _playerTeam;
    TeamView _enemyTeam;
    int _maxStrategySize = 0;
    std::uint32_t _totalSkills = 0;
    TurnDataComparer _comparer;
    std::vector<TurnData> _scratch;
    std::vector<TurnData> _previewScratch;
};

}  // namespace Gameplay::NewBattle::Core
