/*
 * Plays a battle without a view by driving a PveBattleProcessor one turn at a time. One
 * constructor builds the teams, rules and processor from a setup, optionally restoring a saved
 * state, while the other takes a ready processor; both end in Prepare. PlayTurn is the single step
 * that resolves a turn and, after a round's last turn, runs FinishRound; PlayRound and PlayToEnd
 * only loop over it. All three stop at the turn cap, and they share one turn result and two
 * snapshots that are reused throughout.
 */
#include "Gameplay/NewBattle/Dev/HeadlessBattleDriver.h"

#include <stdexcept>

#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/Saves/BattleStateSaveHandler.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"

namespace Gameplay::NewBattle::Dev {

using namespace Core;

// Builds the actors in the order of the setup, each deck in its listed order. An id that the skill
// table lacks throws std::out_of_range, so no partly built team is returned.
std::vector<std::shared_ptr<IBattleActor>> HeadlessBattle::BuildTeam(const std::vector<FighterSetup>& team,
                                                                     const Skill::SkillStaticTable& skills,
                                                                     bool playerTeam) {
    std::vector<std::shared_ptr<IBattleActor>> actors;
    for (std::size_t i = 0; i < team.size(); ++i) {
        const auto& f = team[i];
        std::vector<BattleSkillPtr> deck;
        for (const auto& id : f.Deck) {
            auto record = skills.Find(id);
            if (!record) throw std::out_of_range("No SkillStatic with id " + id.ToString());
            deck.push_back(
                std::make_shared<BattleSkill>(std::make_shared<Battle::Skills::StaticSkillData>(record)));
        }
        std::shared_ptr<const Data::IBattleCharacterData> data =
            f.Data ? f.Data
                   : std::make_shared<Data::BattleCharacterData>(f.Name, f.Health, f.MaxHealth, f.Defence,
                                                                 f.MaxDefence, f.Speed, f.BaseDamage, 0u,
                                                                 std::string());
        auto character = std::make_unique<BattleCharacter>(std::move(data));
        // Only index 0 of the player team becomes a PlayerBattleActor: three player fighters give
        // one player and two AI actors, and an enemy team is AI throughout.
        if (playerTeam && i == 0)
            actors.push_back(std::make_shared<PlayerBattleActor>(std::move(character), std::move(deck),
                                                                 std::vector<BattleEquipmentPtr>{},
                                                                 BattleActorVisualConfig{}, nullptr));
        else
            actors.push_back(std::make_shared<AIBattleActor>(std::move(character), std::move(deck),
                                                             BattleActorVisualConfig{}));
    }
    return actors;
}

HeadlessBattle::HeadlessBattle(const HeadlessBattleSetup& setup, IRandom& random,
                               Logging::IBattleLog& battleLog, Logging::ISkillActionLogger& skillLog,
                               const Battle::BattleStateData* resume,
                               std::shared_ptr<std::pmr::memory_resource> modifierPool)
    : _turnCap(setup.TurnCap) {
    // Must come before the teams are built, because both BuildTeam calls dereference this pointer.
    if (!setup.Skills) throw std::invalid_argument("HeadlessBattle needs the skill records");
    PveBattleRules rules;
    rules.DamageProgressionStep = setup.DamageProgressionStep;
    // The rules take plain addresses of the random source, the skill table and the battle log, so
    // the caller keeps these alive as long as the driver.
    rules.Random = &random;
    rules.SkillStatics = setup.Skills;
    rules.BattleLog = &battleLog;
    rules.ModifierPool = std::move(modifierPool);
    // A new battle starts at round 1, skill index 0 and strategy round 0; a resumed one takes all
    // three from its record.
    const std::uint32_t round = resume ? resume->RoundIndex : 1u;
    const std::uint32_t skillIndex = resume ? resume->SkillIndex : 0u;
    const std::uint32_t strategyRound = resume ? resume->StrategyRoundIndex : 0u;
    _processor = std::make_unique<PveBattleProcessor>(
        setup.Type, setup.BattleId, BuildTeam(setup.PlayerTeam, *setup.Skills, true),
        BuildTeam(setup.EnemyTeam, *setup.Skills, false), skillLog, round, skillIndex, strategyRound,
        std::move(rules));
    // The restore needs the processor's own actors and round data, so it follows construction, and
    // it comes before Prepare initialises the processor.
    if (resume)
        Saves::BattleStateSaveHandler::RefreshBattleStateFromSave(
            *resume, _processor->PlayerTeamActors(), _processor->EnemyTeamActors(), &_processor->RoundData());
    Prepare();
}

HeadlessBattle::HeadlessBattle(std::unique_ptr<PveBattleProcessor> processor, std::uint32_t turnCap)
    : _processor(std::move(processor)), _turnCap(turnCap) {
    // Tests the member, since the parameter is already empty after the move.
    if (!_processor) throw std::invalid_argument("HeadlessBattle needs a processor");
    Prepare();
}

void HeadlessBattle::Prepare() {
    _processor->Initialize();
    // The storage every turn and round end reuses gets its room now, not during play.
    const auto fighters = _processor->TurnCalculator().MaxTeamSize();
    auto& use = _turn.SkillUseResult.SkillActionUseSnapshot;
    use.SkillUseData.Targets.reserve(fighters);
    use.BeforeActionSnapshot.Reserve(fighters);
    use.AfterActionSnapshot.Reserve(fighters);
    _beforeTick.Reserve(fighters);
    _afterTick.Reserve(fighters);
}

bool HeadlessBattle::PlayTurn() {
    // False has several meanings: nothing was played, the round goes on, or the battle is over.
    // Finished() tells them apart.
    if (_processor->BattleFinished() || _turnsPlayed >= _turnCap) return false;
    _processor->PlayNextTurn(_turn);
    ++_turnsPlayed;
    // A battle decided by the round's last turn skips the round end, so no cooldown or modifier
    // ticks follow it.
    if (_processor->BattleFinished() || !_turn.IsLastTurn) return false;
    FinishRound();
    // Asked again because the modifier ticks may themselves decide the battle.
    return !_processor->BattleFinished();
}

// The view's end of a round: cooldowns, then the modifier ticks, then every ignore roll is forgotten.
void HeadlessBattle::FinishRound() {
    const auto player = _processor->PlayerTeamActors();
    const auto enemy = _processor->EnemyTeamActors();
    for (auto team : {player, enemy})
        for (auto* actor : team)
            for (const auto& piece : actor->BattleEquipment()) {
                piece->TickCooldown();
                piece->ApplyCooldownToObservable();
            }
    // Taken after the cooldowns and before the ticks, as TickModifiers receives it as the state to
    // start from.
    Utils::BattleUtils::CaptureStateSnapshot(player, enemy, _beforeTick);
    _processor->TickModifiers(player, enemy, _beforeTick, _afterTick);
    // Cleared last, so a roll made during the round is still set while the modifiers tick.
    for (auto team : {player, enemy})
        for (auto* actor : team) actor->BattleCharacter().SetIgnoreNegativeEffects(std::nullopt);
}

void HeadlessBattle::PlayRound() {
    while (!_processor->BattleFinished() && _turnsPlayed < _turnCap) {
        // The round number is compared because PlayTurn's false does not say whether a round
        // ended.
        const std::uint32_t round = _processor->CurrentRound();
        PlayTurn();
        if (_processor->CurrentRound() != round) return;
    }
}

// PlayTurn's result is ignored here: it is false after every turn inside a round, so looping on it
// would stop too early.
HeadlessBattleOutcome HeadlessBattle::PlayToEnd() {
    while (!_processor->BattleFinished() && _turnsPlayed < _turnCap) PlayTurn();
    HeadlessBattleOutcome outcome;
    // The finish outranks the cap: with a cap of 10, a battle decided on turn 10 is reported as
    // Finished.
    outcome.End = _processor->BattleFinished() ? HeadlessBattleEnd::Finished : HeadlessBattleEnd::TurnCap;
    outcome.Result = _processor->BattleResult();
    // Counts this driver's turns only; a resumed battle starts again from 0.
    outcome.TurnsPlayed = _turnsPlayed;
    outcome.CurrentRound = _processor->CurrentRound();
    return outcome;
}

// Reads the processor as it stands, so a record of a round boundary needs the call right after
// PlayTurn returned true.
Battle::BattleStateData HeadlessBattle::Save() const {
    Battle::BattleStateData record(std::string(), std::nullopt, 0);
    Saves::BattleStateSaveHandler::WriteBattleState(
        record, _processor->CurrentRound(), _processor->SkillIndex(), _processor->CurrentStrategyRound(), 0,
        _processor->PlayerTeamActors(), _processor->EnemyTeamActors(), &_processor->RoundData());
    return record;
}

}  // namespace Gameplay::NewBattle::Dev
