#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Gameplay/NewBattle/Core/BattleSkill.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"

namespace Gameplay::NewBattle::Core {

// One planned skill use.
struct TurnData {
    IBattleActor* SkillUser = nullptr;
    TeamView SkillUserTeam;
    std::vector<IBattleActor*> Targets;
    TeamView SkillTargetTeam;
    BattleSkillPtr Skill;  // none: the use has no skill
    bool IsEquipmentTurn = false;
    std::uint32_t SkillCounter = 0;

    // The user's name, a blank, then the skill's id ("fang:3"; empty without a skill).
    std::string ToString() const;
    // The natural order (user's speed plus the skill's priority, higher first); the queue does not use it.
    int CompareTo(const TurnData& other) const;
};

// The order of the planned uses of one step: higher key first, where the key is the user's speed, raised by
// 1,000,000 less the mana cost for a skill that costs mana. Equal keys compare equal.
class TurnDataComparer {
public:
    static std::int32_t Key(const TurnData& turn);
    int Compare(const TurnData* x, const TurnData* y) const;
};

}  // namespace Gameplay::NewBattle::Core
