/*
 * Runs a battle locally, with the player's team against enemies, one turn at a time. A round is
 * made of turns, and a strategy round of as many rounds as the longest strategy has steps;
 * PlayNextTurn moves these counters, while equipment and phrases act outside them. Turns, ticks
 * and extra uses are followed by a finish check, and by a rebuild of the turn preview if the
 * battle goes on and something that affects the order has changed. The first finish stores the
 * result and raises OnBattleFinished once.
 */
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Format.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"

namespace Gameplay::NewBattle::Core {

// The sides are judged differently: the player's team loses as soon as its first fighter is at 0
// health, whoever else stands, while the enemy team loses only when none of its fighters is left.
bool PveBattleFinishSource::IsBattleFinished(TeamView& winnerTeam) const {
    const auto player = _processor.PlayerTeamActors();
    const auto enemy = _processor.EnemyTeamActors();
    winnerTeam = {};
    // Checked before the enemies, so if one action brings both sides down, the enemy team wins.
    if (!player.empty() && player.front()->BattleCharacter().Health == 0) {
        winnerTeam = enemy;
        return true;
    }
    // all_of is true for an empty range, so a battle without enemies counts as won at the first
    // check.
    if (std::all_of(enemy.begin(), enemy.end(),
                    [](IBattleActor* a) { return a->BattleCharacter().Health == 0; })) {
        winnerTeam = player;
        return true;
    }
    return false;
}

namespace {

// The pointers do not own the fighters; the owner vectors have to stay unchanged for as long as
// the team is in use.
BattleTeam RawTeam(const std::vector<std::shared_ptr<IBattleActor>>& owners) {
    BattleTeam team;
    team.reserve(owners.size());
    for (const auto& actor : owners) team.push_back(actor.get());
    return team;
}

}  // namespace

// The raw teams are built from the member vectors because the parameters have been moved from by
// then. This needs the owners to be declared before the teams in the class.
PveBattleProcessor::PveBattleProcessor(Core::BattleType battleType, std::string battleId,
                                       std::vector<std::shared_ptr<IBattleActor>> playerTeamActors,
                                       std::vector<std::shared_ptr<IBattleActor>> enemyTeamActors,
                                       Logging::ISkillActionLogger& skillActionLogger,
                                       std::uint32_t currentRound, std::uint32_t skillIndex,
                                       std::uint32_t strategyRound, PveBattleRules rules)
    : _battleType(battleType),
      _battleId(std::move(battleId)),
      _playerOwners(std::move(playerTeamActors)),
      _enemyOwners(std::move(enemyTeamActors)),
      _playerTeam(RawTeam(_playerOwners)),
      _enemyTeam(RawTeam(_enemyOwners)),
      _rules(std::move(rules)),
      _battleFinishSource(*this),
      _currentRound(currentRound),
      _currentStrategyRound(strategyRound),
      _battleTurnCalculator(_playerTeam, _enemyTeam) {
    // These checks come before the first dereference of the rules; the non-empty player team is
    // relied on later wherever front() is taken.
    if (!_rules.Random) throw std::invalid_argument("PveBattleProcessor needs a random source");
    if (!_rules.SkillStatics) throw std::invalid_argument("PveBattleProcessor needs the skill records");
    if (_playerTeam.empty()) throw std::invalid_argument("PveBattleProcessor needs a player team");
    if (!_rules.ModifierPool) _rules.ModifierPool = Modifiers::ModifierFactory::MakePool();
    // Fighters and skill processors get copies of this factory, so their modifiers come from the
    // same pool.
    Modifiers::ModifierFactory factory(_rules.ModifierPool);
    for (auto team : {&_playerOwners, &_enemyOwners})
        for (const auto& actor : *team)
            if (auto* battleActor = dynamic_cast<BattleActor*>(actor.get()))
                battleActor->SetModifierFactory(factory);
    // Must exist before the skill processor below, which is constructed with it.
    _context =
        std::make_unique<Skill::Processors::SkillProcessorContext>(Skill::Processors::SkillProcessorContext{
            skillActionLogger, *_rules.Random, *_rules.SkillStatics, _rules.DamageProgressionStep, factory});
    auto& battleLog = _rules.BattleLog ? *_rules.BattleLog : Logging::EngineBattleLog::Instance();
    _battleSkillProcessor = std::make_unique<Skill::OfflineBattleSkillProcessor>(
        &_battleFinishSource, _modifierProcessor, *_context, battleLog, skillIndex);
    _roundData.RoundIndex = strategyRound;
    _roundData.Reserve(_playerTeam.size() + _enemyTeam.size());
    _tickScratch.Reserve(_battleTurnCalculator.MaxTeamSize());
    // Works out where inside the round a resumed battle stands; a new battle at skill index 0 gets
    // 0.
    _currentRoundStep = GetCurrentRoundStep(skillIndex);
}

PveBattleProcessor::~PveBattleProcessor() = default;

Tasks::Task<void> PveBattleProcessor::WaitForBattleStart() {
    // A local battle has no other side to wait for.
    return Tasks::CompletedTask();
}

// Finds how many turns of the current round have been played. With step counts 2, 2 and 1 (5
// skills in total), skill index 8 in round 5 gives start 5, step 1 and first 7, so the result is
// 1: the second turn of that round is next.
std::int32_t PveBattleProcessor::GetCurrentRoundStep(std::uint32_t skillIndex) const {
    const auto total = _battleTurnCalculator.TotalSkills();
    const auto max = _battleTurnCalculator.MaxStrategySize();
    // Guards the division and the modulo below against zero.
    if (total == 0 || max == 0) return 0;
    const std::uint32_t start = total * (skillIndex / total);
    // Rounds count from 1, strategy steps from 0, and the steps repeat after max rounds.
    const int step = static_cast<int>((_currentRound - 1) % static_cast<std::uint32_t>(max));
    std::uint32_t first = start;
    for (int i = 0; i < step; ++i) first += _battleTurnCalculator.StepCount(i);
    // An index before the round's first skill gives 0, since the unsigned subtraction would wrap.
    return skillIndex > first ? static_cast<std::int32_t>(skillIndex - first) : 0;
}

TurnResult PveBattleProcessor::PlayNextTurn() {
    TurnResult result;
    PlayNextTurn(result);
    return result;
}

void PveBattleProcessor::PlayNextTurn(TurnResult& result) {
    const auto max = static_cast<std::uint32_t>(_battleTurnCalculator.MaxStrategySize());
    const int step = static_cast<int>((_currentRound - 1) % max);
    const auto count = static_cast<std::int32_t>(_battleTurnCalculator.StepCount(step));
    // Taken before the step counter moves: with 3 turns in the round, the turn at step 2 is the
    // last.
    const bool isLastTurn = _currentRoundStep >= count - 1;

    const TurnData& turn = _battleTurnCalculator.CalculateTurn(SkillIndex());
    _battleSkillProcessor->ProcessSkillUse(_currentStrategyRound, _currentRound, *turn.SkillUser,
                                           turn.SkillUserTeam, turn.Targets, turn.SkillTargetTeam, turn.Skill,
                                           false, _roundData, result.SkillUseResult);
    // Set before the round counter advances, so it names the round in which the turn was played.
    result.Round = _currentRound;
    result.IsLastTurn = isLastTurn;
    ++_currentRoundStep;

    // Must be decided before the step counter is reset below, or the count test would fail. With
    // max 3, the last turn of round 3 (step 2) ends the first strategy round, and that of round 6
    // the second.
    const bool strategyRoundEnds = static_cast<std::uint32_t>(step) == max - 1 && _currentRoundStep >= count;
    if (_currentRoundStep >= count) {
        _currentRoundStep = 0;
        ++_currentRound;
    }
    if (strategyRoundEnds) {
        // Temporary defence lasts for one strategy round at most, for both teams.
        for (auto* actor : _playerTeam) actor->BattleCharacter().SetTempDefence(0);
        for (auto* actor : _enemyTeam) actor->BattleCharacter().SetTempDefence(0);
        _roundData.Clear();
        ++_currentStrategyRound;
        // Set after Clear, so the emptied data carries the number of the strategy round that now
        // begins.
        _roundData.RoundIndex = _currentStrategyRound;
    }
    // Runs after the counters have moved, which FinishBattle relies on when it reports the current
    // round minus one.
    CheckFinish();
    const auto& snapshots = result.SkillUseResult.SkillActionUseSnapshot;
    if (!_battleFinished &&
        IsNeedToRecalculateQueue(snapshots.BeforeActionSnapshot, snapshots.AfterActionSnapshot))
        RecalculateTurnsQueueCompletely();
}

BattleCharactersStatesSnapshot PveBattleProcessor::TickModifiers(
    TeamView userTeam, TeamView targetTeam, const BattleCharactersStatesSnapshot& before) {
    BattleCharactersStatesSnapshot out;
    TickModifiers(userTeam, targetTeam, before, out);
    return out;
}

// The order matters: modifiers act, then the finish check and queue check look at the result, and
// only then do expired modifiers leave. A modifier thus still ticks in the pass that removes it.
void PveBattleProcessor::TickModifiers(TeamView userTeam, TeamView targetTeam,
                                       const BattleCharactersStatesSnapshot& before,
                                       BattleCharactersStatesSnapshot& out) {
    _battleSkillProcessor->TickModifiers(_currentRound, userTeam, targetTeam, _tickScratch);
    CheckFinish();
    if (!_battleFinished && IsNeedToRecalculateQueue(before, _tickScratch)) RecalculateTurnsQueueCompletely();
    // Expiry covers both whole teams, not just the views passed in, and runs even if the tick has
    // ended the battle.
    for (auto* actor : _playerTeam) _modifierProcessor.ClearExpiredModifiers(*actor, _currentRound);
    for (auto* actor : _enemyTeam) _modifierProcessor.ClearExpiredModifiers(*actor, _currentRound);
    // Captured last, so the caller sees the states with expired modifiers already undone.
    Utils::BattleUtils::CaptureStateSnapshot(userTeam, targetTeam, out);
}

Skill::SkillUseResult PveBattleProcessor::UseEquipment(const Equipment::EquipmentData& equipmentData,
                                                       TeamView targets) {
    return UseSkill(equipmentData.EquipmentSkill(), targets);
}

Skill::SkillUseResult PveBattleProcessor::UseActionPhrase(const Battle::Chat::ActionPhraseData& actionPhrase,
                                                          TeamView targets) {
    return UseSkill(actionPhrase.SkillData(), targets);
}

// Uses a skill outside the turn order: the user is always the first player fighter, and neither
// the round step nor the round counters move.
Skill::SkillUseResult PveBattleProcessor::UseSkill(
    std::shared_ptr<const Battle::Skills::ISkillData> skillData, TeamView targets) {
    // Both checks come before any state changes, so a rejected use leaves the battle as it was.
    if (!skillData) throw std::invalid_argument("UseSkill: the use has no skill");
    if (targets.empty()) throw std::invalid_argument("UseSkill: the use has no target");
    Skill::SkillUseResult result;
    _battleSkillProcessor->ProcessSkillUse(
        _currentStrategyRound, _currentRound, *_playerTeam.front(), _playerTeam, targets, _enemyTeam,
        std::make_shared<BattleSkill>(std::move(skillData)), true, _roundData, result);
    CheckFinish();
    const auto& snapshots = result.SkillActionUseSnapshot;
    if (!_battleFinished &&
        IsNeedToRecalculateQueue(snapshots.BeforeActionSnapshot, snapshots.AfterActionSnapshot))
        RecalculateTurnsQueueCompletely();
    return result;
}

// Compares fighters by identity and skips one that is missing from the later snapshot. Plain
// damage does not count: health going from 30 to 12 keeps the queue, 12 to 0 rebuilds it.
bool PveBattleProcessor::IsNeedToRecalculateQueue(const BattleCharactersStatesSnapshot& before,
                                                  const BattleCharactersStatesSnapshot& after) const {
    auto changed = [](const TeamStates& b, const TeamStates& a) {
        for (const auto& [actor, was] : b) {
            const auto* now = a.Find(actor);
            if (!now) continue;
            if (was.Health != 0 && now->Health == 0) return true;
            if (was.Speed != now->Speed) return true;
            // Only the number of speed modifiers is compared, so swapping one for another shows up
            // only through a different Speed.
            if (was.SpeedModifiers.size() != now->SpeedModifiers.size()) return true;
            if (was.SkipNextStep != now->SkipNextStep) return true;
        }
        return false;
    };
    return changed(before.SkillUserTeamStates, after.SkillUserTeamStates) ||
           changed(before.SkillTargetTeamStates, after.SkillTargetTeamStates);
}

void PveBattleProcessor::RecalculateTurnsQueueCompletely() {
    // Refills the preview of the current strategy round, starting from the current skill index.
    _battleTurnCalculator.FillPreviewStrategyTurns(_currentStrategyRound, SkillIndex(),
                                                   _strategyRoundTurnsData);
}

void PveBattleProcessor::CheckFinish() {
    TeamView winner;
    // The winner is recognised by address: a view that starts at _playerTeam's storage means a
    // win. That storage must therefore not be reallocated during the battle.
    if (_battleFinishSource.IsBattleFinished(winner)) FinishBattle(winner.data() == _playerTeam.data());
}

void PveBattleProcessor::FinishBattle(bool isWin) {
    // A fallen team is found again by later checks, so this guard keeps the result and the event
    // from being produced twice.
    if (_battleFinished) return;
    auto& battleLog = _rules.BattleLog ? *_rules.BattleLog : Logging::EngineBattleLog::Instance();
    if (battleLog.IsEnabled())
        battleLog.Log(
            Engine::Format("[BATTLE][OFFLINE] Battle finished. Win result {0}", isWin ? "True" : "False"));
    auto snapshot = Utils::BattleUtils::GetStateSnapshot(_playerTeam, _enemyTeam);
    // The counter is optional; without one, no aid kits are reported.
    const std::uint32_t aidKits = _rules.AidKitsUsed ? _rules.AidKitsUsed() : 0u;
    // The round reported is the last one completed. If the battle ends in the middle of round 4 it
    // is 3; if it ends on the last turn of round 4, the counter is already at 5 and it is 4.
    _battleResult.emplace(_battleType, _battleId, _playerTeam.front()->BattleCharacter().Health,
                          isWin ? BattleResultType::Win : BattleResultType::Lose, aidKits, _currentRound - 1,
                          UsedSkills(), std::move(snapshot));
    // The result is stored before the event, so listeners receive a reference to the processor's
    // own copy.
    OnBattleFinished.Invoke(*_battleResult);
    _battleFinished = true;
}

}  // namespace Gameplay::NewBattle::Core
