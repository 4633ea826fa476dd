#pragma once

#include <memory>

#include "Engine/Addressables/Addressables.h"

namespace GameShared::Config {
struct SkillId;
}

namespace Gameplay::NewBattle {

// A skill's visuals in battle (battle engine).
class IBattleSkillVisual {
public:
    virtual ~IBattleSkillVisual() = default;
};

// Skill visuals by skill (battle engine): the mapped visual, or a placeholder for chat phrase skills and
// unmapped skills.
class BattleSkillVisualMapping : public Engine::Addressables::Asset {
public:
    virtual std::shared_ptr<IBattleSkillVisual> GetSkillVisualById(
        const GameShared::Config::SkillId& skillId) const = 0;
};

}  // namespace Gameplay::NewBattle
