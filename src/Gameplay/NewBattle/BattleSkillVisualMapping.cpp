/*
 * Finds the visual for a skill in two steps: the skill's record gives a visual id, and the
 * configured pairs turn that id into a visual. Chat phrase skills leave before the first step, and
 * a failed second step is logged and answered with a placeholder built from the static id.
 */
#include "Gameplay/NewBattle/BattleSkillVisualMapping.h"

#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Gameplay::NewBattle {

namespace {

// Chat phrase skills have no configured look.
constexpr std::string_view kChatPhraseSkillPrefix = "skill_pve_chat";

}  // namespace

BattleSkillVisualMapping::BattleSkillVisualMapping(
    std::shared_ptr<const Core::Skill::ISkillStaticSource> skillStatics)
    : _skillStatics(std::move(skillStatics)) {
    if (!_skillStatics) throw std::invalid_argument("BattleSkillVisualMapping: no skill records source");
}

std::shared_ptr<IBattleSkillVisual> BattleSkillVisualMapping::GetSkillVisualById(
    const GameShared::Config::SkillId& skillId) const {
    const std::string& staticId = skillId.StaticId;
    // Tested before the record lookup, so a chat phrase skill needs no record: an id such as
    // "skill_pve_chat_1" returns here.
    if (staticId.starts_with(kChatPhraseSkillPrefix))
        return std::make_shared<MockBattleSkillVisual>(staticId);

    const std::string& visualId = _skillStatics->GetSkillStatic(skillId).Visual;
    for (const SkillVisualPair& pair : skillVisualPairs) {
        if (pair.Id != visualId) continue;
        // A pair left without its visual counts as unmapped: callers always get a visual.
        if (pair.Visual) return pair.Visual;
        // The first pair with the id decides, so a later duplicate is not tried even when this one
        // has no visual.
        break;
    }
    Engine::Debug::LogError(Engine::Format("Can't find visual for skill: {0}", skillId.ToString()));
    return std::make_shared<MockBattleSkillVisual>(staticId);
}

void BattleSkillVisualMapping::Validate(::Utils::Extensions::ValidationReport& result) const {
    for (const SkillVisualPair& pair : skillVisualPairs) {
        if (pair.Id.empty())
            result.items.push_back(
                {"skillVisualGuid.Id IsNullOrEmpty", ::Utils::Extensions::ValidationResultType::Error, {}});
        if (pair.Visual) pair.Visual->Validate(result);
    }
}

}  // namespace Gameplay::NewBattle
