#pragma once

#include <memory>

#include "Engine/Addressables/Addressables.h"
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"

namespace GameShared::Config {
struct SkillId;
}

namespace Gameplay::NewBattle {

// Skill visuals by skill (battle engine): the mapped visual, or a placeholder for chat phrase skills and
// unmapped skills.
class BattleSkillVisualMapping : public Engine::Addressables::Asset {
public:
    virtual std::shared_ptr<IBattleSkillVisual> GetSkillVisualById(
        const GameShared::Config::SkillId& skillId) const = 0;
};

}  // namespace Gameplay::NewBattle
