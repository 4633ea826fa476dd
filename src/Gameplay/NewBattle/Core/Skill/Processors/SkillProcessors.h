/*
 * Declares the steps that turn one skill use on one target into its effects. The provider owns a
 * list of processors and passes each call to them in list order, with the same user, target, skill
 * and round data. The round data is a mutable reference, so what one processor records there a
 * later one can read. Everything else they need comes from a context that they hold by reference,
 * so the context must outlive them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"

namespace Gameplay::NewBattle::Core {
class IBattleActor;
class IRandom;
namespace Logging {
class ISkillActionLogger;
}
namespace Strategies {
class BattleStrategyRoundData;
}
namespace Skill {
class ISkillStaticSource;
}
}  // namespace Gameplay::NewBattle::Core

namespace Gameplay::NewBattle::Core::Skill::Processors {

// What the processors of one battle share: the battle log, the random source, the skill records, the
// damage growth per strategy round and the maker of modifiers.
struct SkillProcessorContext {
    // The logger, random source and statics are borrowed: whoever builds the context keeps them
    // alive for as long as a processor may run.
    Logging::ISkillActionLogger& Logger;
    IRandom& Random;
    const ISkillStaticSource& Statics;
    float DamageProgressionStep = 0.0f;
    // Held by value, so it lives as long as the context. Processors see the context as const and
    // can call only const members of the factory.
    Modifiers::ModifierFactory Modifiers;
};

// Applies one kind of effect of a skill to one target.
class SkillProcessor {
public:
    // Stores the reference without copying, so a temporary context would dangle once the
    // constructor returns.
    explicit SkillProcessor(const SkillProcessorContext& context) : _context(context) {}
    // Virtual because the provider destroys its processors through pointers to this base.
    virtual ~SkillProcessor() = default;
    virtual void ProcessSkill(std::uint32_t currentRound, IBattleActor& skillUser, IBattleActor& skillTarget,
                              const Battle::Skills::ISkillData& skillData, bool isEquipment,
                              Strategies::BattleStrategyRoundData& battleStrategyRoundData) = 0;

protected:
    // Log takes a finished string, so a caller can test this first and skip building the text when
    // it is not wanted.
    bool LogEnabled() const;
    void Log(std::uint32_t currentRound, const Battle::Skills::ISkillData& skill, const IBattleActor& user,
             const IBattleActor& target, const std::string& message) const;
    const SkillProcessorContext& _context;
};

// Each use declares one final class that inherits the base constructor. The macro supplies the
// closing semicolon, so its uses have none.
#define RV_SKILL_PROCESSOR(Name)                                                                          \
    class Name final : public SkillProcessor {                                                            \
    public:                                                                                               \
        using SkillProcessor::SkillProcessor;                                                             \
        void ProcessSkill(std::uint32_t currentRound, IBattleActor& skillUser, IBattleActor& skillTarget, \
                          const Battle::Skills::ISkillData& skillData, bool isEquipment,                  \
                          Strategies::BattleStrategyRoundData& battleStrategyRoundData) override;         \
    };

RV_SKILL_PROCESSOR(NegativeEffectIgnoreModifierProcessor)
RV_SKILL_PROCESSOR(IgnoreNegativeEffectProcessor)
RV_SKILL_PROCESSOR(LostControlModifierProcessor)
RV_SKILL_PROCESSOR(SpeedModifierSkillProcessor)
RV_SKILL_PROCESSOR(DefenceModifierSkillProcessor)
RV_SKILL_PROCESSOR(DamageModifierSkillProcessor)
RV_SKILL_PROCESSOR(TickDamageModifierProcessor)
RV_SKILL_PROCESSOR(DealDefenceDamageSkillProcessor)
RV_SKILL_PROCESSOR(DamageSkillProcessor)
RV_SKILL_PROCESSOR(StunSkillProcessor)

#undef RV_SKILL_PROCESSOR

// The ten processors in their fixed order.
class SkillActionProcessorProvider {
public:
    // The context goes on to the processors, so it has to outlive this provider too.
    explicit SkillActionProcessorProvider(const SkillProcessorContext& context);
    // Runs every processor in order; an error stops the rest and propagates.
    void ProcessSkill(std::uint32_t currentRound, IBattleActor& skillUser, IBattleActor& skillTarget,
                      const Battle::Skills::ISkillData& skillData, bool isEquipment,
                      Strategies::BattleStrategyRoundData& battleStrategyRoundData);

private:
    // The order of the elements is the order of execution. The unique_ptr elements make the
    // provider movable but not copyable.
    std::vector<std::unique_ptr<SkillProcessor>> _processors;
};

}  // namespace Gameplay::NewBattle::Core::Skill::Processors
