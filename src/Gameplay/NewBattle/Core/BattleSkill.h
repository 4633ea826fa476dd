#pragma once

#include <memory>

#include "Gameplay/Battle/Skills/ISkillData.h"

namespace Gameplay::NewBattle::Core {

// One skill slot of a fighter.
class BattleSkill {
public:
    explicit BattleSkill(std::shared_ptr<const Battle::Skills::ISkillData> data) : Data(std::move(data)) {}
    std::shared_ptr<const Battle::Skills::ISkillData> Data;
};

using BattleSkillPtr = std::shared_ptr<const BattleSkill>;

}  // namespace Gameplay::NewBattle::Core
