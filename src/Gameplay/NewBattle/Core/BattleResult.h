#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Gameplay/NewBattle/Core/BattleCharacterSnapshot.h"
#include "Gameplay/NewBattle/Core/BattleSkill.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"

namespace Gameplay::NewBattle::Core {

struct SkillsSelectedResult {
    BattleSkillPtr PlayerSkill;
};

// The outcome of a battle.
class BattleResult {
public:
    BattleResult(Core::BattleType battleType, std::string battleId, std::uint32_t playerHealthLeft,
                 BattleResultType resultType, std::uint32_t aidKitsUsed, std::uint32_t turnsCount,
                 std::vector<SkillsSelectedResult> usedSkills,
                 BattleCharactersStatesSnapshot afterBattleSnapshot)
        : BattleType(battleType),
          BattleId(std::move(battleId)),
          PlayerHealthLeft(playerHealthLeft),
          ResultType(resultType),
          AidKitsUsed(aidKitsUsed),
          TurnsCount(turnsCount),
          AfterBattleSnapshot(std::move(afterBattleSnapshot)),
          _usedSkills(std::move(usedSkills)) {}

    Core::BattleType BattleType;
    std::string BattleId;
    std::uint32_t PlayerHealthLeft;
    BattleResultType ResultType;
    std::uint32_t AidKitsUsed;
    std::uint32_t TurnsCount;
    BattleCharactersStatesSnapshot AfterBattleSnapshot;

    const std::vector<SkillsSelectedResult>& UsedSkills() const { return _usedSkills; }

    // Takes over the other's type, id, health left, result and aid kits, adds its turns and appends its used
    // skills; keeps its own snapshot.
    void Merge(const BattleResult& other) {
        BattleType = other.BattleType;
        BattleId = other.BattleId;
        PlayerHealthLeft = other.PlayerHealthLeft;
        ResultType = other.ResultType;
        AidKitsUsed = other.AidKitsUsed;
        TurnsCount += other.TurnsCount;
        _usedSkills.insert(_usedSkills.end(), other._usedSkills.begin(), other._usedSkills.end());
    }

private:
    std::vector<SkillsSelectedResult> _usedSkills;
};

// What the view receives per turn.
struct TurnResult {
    std::uint32_t Round = 0;
    Skill::SkillUseResult SkillUseResult;
    bool IsLastTurn = false;  // the last use of its round
};

}  // namespace Gameplay::NewBattle::Core
