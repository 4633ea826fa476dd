#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Addressables/Addressables.h"
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"

namespace GameShared::Config {
struct SkillId;
}
namespace Gameplay::NewBattle::Core::Skill {
class ISkillStaticSource;
}
namespace Utils::Extensions {
struct ValidationReport;
}

namespace Gameplay::NewBattle {

// One configured visual and the visual id the skill records name it by.
struct SkillVisualPair {
    std::string Id;
    std::shared_ptr<BattleSkillVisual> Visual;
};

// Skill visuals by skill (battle engine): the mapped visual, or a placeholder for chat phrase skills and
// unmapped skills. The skill records say which visual a skill uses, so the mapping is built with the
// source of those records (the factory that registers the asset supplies it).
class BattleSkillVisualMapping : public Engine::Addressables::Asset {
public:
    // Throws std::invalid_argument when skillStatics is null.
    explicit BattleSkillVisualMapping(std::shared_ptr<const Core::Skill::ISkillStaticSource> skillStatics);

    std::vector<SkillVisualPair> skillVisualPairs;

    // A chat phrase skill gets a placeholder; any other skill the visual its record names. A record
    // naming no configured visual logs "Can't find visual for skill: {0}" and gets a placeholder; a
    // skill without a record throws (the record source's error).
    virtual std::shared_ptr<IBattleSkillVisual> GetSkillVisualById(
        const GameShared::Config::SkillId& skillId) const;

    // The editor's check: "skillVisualGuid.Id IsNullOrEmpty" for a pair without an id, then the pair's
    // visual's own check.
    void Validate(::Utils::Extensions::ValidationReport& result) const;

private:
    std::shared_ptr<const Core::Skill::ISkillStaticSource> _skillStatics;
};

}  // namespace Gameplay::NewBattle
