/*
 * Resolves one skill use at a time: it records who acts on whom, captures both teams' state,
 * applies the user's own defence changes, runs the processor chain on the targets and captures the
 * state again. The two captures bracket every change, so the result holds a before and after view
 * of the use. The skill counter is the state kept from one use to the next. Modifier ticking is a
 * separate step that the caller starts through TickModifiers.
 */
#include "Gameplay/NewBattle/Core/Skill/OfflineBattleSkillProcessor.h"

#include <cstdlib>

#include "Engine/Format.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"

namespace Gameplay::NewBattle::Core::Skill {

// The counter starts from the given index, so numbering can continue from an earlier point instead
// of from zero.
OfflineBattleSkillProcessor::OfflineBattleSkillProcessor(
    IBattleFinishSource* finishSource, Modifiers::IBattleActorModifierProcessor& modifierProcessor,
    const Processors::SkillProcessorContext& context, Logging::IBattleLog& battleLog,
    std::uint32_t skillIndex)
    : _finishSource(finishSource),
      _provider(context),
      _modifierProcessor(modifierProcessor),
      _battleLog(battleLog),
      _skillCounter(skillIndex) {}

// A change in either direction counts, and a Self part counts by being present, whatever its
// duration or amount.
bool OfflineBattleSkillProcessor::ActsOnUser(const Battle::Skills::ISkillData& s) {
    if (s.TempDefenceChange() != 0 || s.DefenceChange() != 0) return true;
    auto self = [](const auto& modifier) { return modifier.has_value() && modifier->Self.has_value(); };
    return self(s.DefenceModifier()) || self(s.SpeedModifier()) || self(s.DamageModifier()) ||
           self(s.StunModifier()) || self(s.TickDamage()) || self(s.LostControl());
}

void OfflineBattleSkillProcessor::ProcessSkillUse(std::uint32_t strategyRound, std::uint32_t currentRound,
                                                  IBattleActor& user, TeamView userTeam, TeamView targets,
                                                  TeamView targetTeam, const BattleSkillPtr& skill,
                                                  bool isEquipmentTurn,
                                                  Strategies::BattleStrategyRoundData& roundData,
                                                  SkillUseResult& result) {
    auto& c = user.BattleCharacter();
    // A fighter that must skip or has no health still goes through the whole use: the skill is
    // recorded as null, both captures are taken, and a planned turn still advances the counter.
    const bool skipped = c.SkipNextStep || c.Health == 0;
    auto& data = result.SkillActionUseSnapshot.SkillUseData;
    data.SkillUser = &user;
    data.SkillUserTeam = userTeam;
    data.Targets.assign(targets.begin(), targets.end());
    data.SkillTargetTeam = targetTeam;
    data.Skill = skipped ? nullptr : skill;

    Utils::BattleUtils::CaptureStateSnapshot(userTeam, targetTeam,
                                             result.SkillActionUseSnapshot.BeforeActionSnapshot);
    if (data.Skill) {
        const auto& s = *data.Skill->Data;
        // The user's defence changes once per use, outside the target loop. A change of -5 becomes
        // DamageDefence(5); widening to 64 bits before abs lets even the lowest 32-bit value be
        // negated without overflow.
        if (s.DefenceChange() > 0)
            c.AddDefence(static_cast<std::uint32_t>(s.DefenceChange()));
        else if (s.DefenceChange() < 0)
            c.DamageDefence(
                static_cast<std::uint32_t>(std::abs(static_cast<std::int64_t>(s.DefenceChange()))));
        c.AddTempDefence(s.TempDefenceChange());
        // Each pass through the chain can add the Self parts again. A skill with a Self speed part
        // aimed at three targets would add it to the user three times, so such a skill runs once
        // only.
        if (ActsOnUser(s)) {
            IBattleActor* first = &Utils::BattleUtils::GetFirstAlive(targets);
            _provider.ProcessSkill(currentRound, user, *first, s, isEquipmentTurn, roundData);
        } else {
            for (auto* target : targets)
                _provider.ProcessSkill(currentRound, user, *target, s, isEquipmentTurn, roundData);
        }
    }
    Utils::BattleUtils::CaptureStateSnapshot(userTeam, targetTeam,
                                             result.SkillActionUseSnapshot.AfterActionSnapshot);
    if (_battleLog.IsEnabled()) {
        _battleLog.Log(
            "[BATTLE][OFFLINE] Skill use. Skill user: [" + user.Name() + "]. Skill target: [" +
            targets.front()->Name() + "]." +
            Engine::Format(" Skill: [{0}].", data.Skill ? data.Skill->Data->Id().ToString() : std::string()) +
            Engine::Format(" Round: [{0}]", currentRound));
    }
    // The result takes the number from before the increment. From 4, a planned use gets 4 and
    // leaves 5; an equipment use then gets 5 without moving the counter, and the next planned use
    // gets 5 as well.
    const std::uint32_t number = _skillCounter;
    if (!isEquipmentTurn) ++_skillCounter;
    result.StrategyRound = strategyRound;
    result.Round = currentRound;
    result.SkillCounter = number;
}

// The state is captured only after both teams have ticked, so it includes the effects of every
// tick.
void OfflineBattleSkillProcessor::TickModifiers(std::uint32_t currentRound, TeamView userTeam,
                                                TeamView targetTeam, BattleCharactersStatesSnapshot& after) {
    for (auto* actor : userTeam) _modifierProcessor.TickModifiers(*actor, currentRound);
    for (auto* actor : targetTeam) _modifierProcessor.TickModifiers(*actor, currentRound);
    Utils::BattleUtils::CaptureStateSnapshot(userTeam, targetTeam, after);
}

}  // namespace Gameplay::NewBattle::Core::Skill
