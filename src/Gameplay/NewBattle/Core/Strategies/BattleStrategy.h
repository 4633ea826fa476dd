#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Gameplay/NewBattle/Core/BattleSkill.h"

namespace Gameplay::NewBattle::Core {
class IBattleActor;
}

namespace Gameplay::NewBattle::Core::Strategies {

class BattleStrategyData;

// The skills a fighter plays, one per step.
class BattleStrategy {
public:
    explicit BattleStrategy(const BattleStrategyData& battleStrategyData);
    explicit BattleStrategy(std::vector<BattleSkillPtr> skills) : Skills(std::move(skills)) {}

    std::vector<BattleSkillPtr> Skills;

    // None past the deck's end: a fighter with a shorter deck plays nothing at that step.
    const BattleSkillPtr* GetSkill(std::size_t index) const {
        return index < Skills.size() && Skills[index] ? &Skills[index] : nullptr;
    }
};

// The damage each user dealt in the current strategy round (read by lifesteal).
class BattleStrategyRoundData {
public:
    std::uint32_t RoundIndex = 0;

    void AddDamage(const IBattleActor* actor, std::int32_t damage) {
        for (auto& entry : _damages)
            if (entry.first == actor) {
                entry.second += damage;
                return;
            }
        _damages.emplace_back(actor, damage);
    }
    std::int32_t GetDamage(const IBattleActor* actor) const {
        for (const auto& entry : _damages)
            if (entry.first == actor) return entry.second;
        return 0;
    }
    void Clear() { _damages.clear(); }
    // Room for the given number of users.
    void Reserve(std::size_t users) { _damages.reserve(users); }

private:
    std::vector<std::pair<const IBattleActor*, std::int32_t>> _damages;  // few fighters: a flat map
};

// One entry of the turn preview.
struct BattleStrategyTurnData {
    BattleStrategyTurnData(std::shared_ptr<const Battle::Skills::ISkillData> skill, IBattleActor* skillUser,
                           std::uint32_t roundIndex, bool isEquipment)
        : Skill(std::move(skill)), SkillUser(skillUser), RoundIndex(roundIndex), IsEquipment(isEquipment) {}
    std::shared_ptr<const Battle::Skills::ISkillData> Skill;  // none for a use without a skill
    IBattleActor* SkillUser;
    std::uint32_t RoundIndex;  // the use's skill counter
    bool IsEquipment;
};

// The preview of one strategy round.
struct BattleStrategyRoundTurnsData {
    BattleStrategyRoundTurnsData() = default;
    BattleStrategyRoundTurnsData(std::uint32_t roundIndex, std::vector<BattleStrategyTurnData> turns)
        : RoundIndex(roundIndex), Turns(std::move(turns)) {}
    std::uint32_t RoundIndex = 0;
    std::vector<BattleStrategyTurnData> Turns;
};

}  // namespace Gameplay::NewBattle::Core::Strategies
