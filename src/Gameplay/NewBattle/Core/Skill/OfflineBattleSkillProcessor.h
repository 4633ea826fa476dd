#pragma once

#include <cstdint>
#include <memory>

#include "Gameplay/NewBattle/Core/BattleTypes.h"
#include "Gameplay/NewBattle/Core/Skill/Processors/SkillProcessors.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"

namespace Gameplay::NewBattle::Core {
class IBattleFinishSource;
namespace Logging {
class IBattleLog;
}
namespace Strategies {
class BattleStrategyRoundData;
}
}  // namespace Gameplay::NewBattle::Core

namespace Gameplay::NewBattle::Core::Skill {

class IBattleSkillProcessor {
public:
    virtual ~IBattleSkillProcessor() = default;
    // The number of the next planned use.
    virtual std::uint32_t SkillCounter() const = 0;
    // Resolves one use into the result, whose storage is reused.
    virtual void ProcessSkillUse(std::uint32_t strategyRound, std::uint32_t currentRound,
                                 IBattleActor& skillUser, TeamView skillUserTeam, TeamView targets,
                                 TeamView skillTargetTeam, const BattleSkillPtr& skill, bool isEquipmentTurn,
                                 Strategies::BattleStrategyRoundData& battleStrategyRoundData,
                                 SkillUseResult& result) = 0;
    virtual void TickModifiers(std::uint32_t currentRound, TeamView skillUserTeam, TeamView skillTargetTeam,
                               BattleCharactersStatesSnapshot& after) = 0;
};

// Resolves skill uses on the phone: the user's own defence changes, then the ten processors per target.
class OfflineBattleSkillProcessor final : public IBattleSkillProcessor {
public:
    OfflineBattleSkillProcessor(IBattleFinishSource* finishSource,
                                Modifiers::IBattleActorModifierProcessor& modifierProcessor,
                                const Processors::SkillProcessorContext& context,
                                Logging::IBattleLog& battleLog, std::uint32_t skillIndex);

    std::uint32_t SkillCounter() const override { return _skillCounter; }
    void ProcessSkillUse(std::uint32_t strategyRound, std::uint32_t currentRound, IBattleActor& skillUser,
                         TeamView skillUserTeam, TeamView targets, TeamView skillTargetTeam,
                         const BattleSkillPtr& skill, bool isEquipmentTurn,
                         Strategies::BattleStrategyRoundData& battleStrategyRoundData,
                         SkillUseResult& result) override;
    void TickModifiers(std::uint32_t currentRound, TeamView skillUserTeam, TeamView skillTargetTeam,
                       BattleCharactersStatesSnapshot& after) override;

    // Whether the skill acts on its user, which limits it to the first living target.
    static bool ActsOnUser(const Battle::Skills::ISkillData& skill);

private:
    IBattleFinishSource* _finishSource;  // kept, not consulted
    Processors::SkillActionProcessorProvider _provider;
    Modifiers::IBattleActorModifierProcessor& _modifierProcessor;
    Logging::IBattleLog& _battleLog;
    std::uint32_t _skillCounter;
};

}  // namespace Gameplay::NewBattle::Core::Skill
