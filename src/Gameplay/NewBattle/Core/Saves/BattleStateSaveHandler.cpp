/*
 * Copies live fighters into a battle record and puts them back when a battle is resumed.
 * WriteBattleState builds one entry per fighter through GetSaveData, and
 * RefreshBattleStateFromSave walks the same teams and hands each fighter its entry through
 * ApplySaveData. Nothing in an entry names its owner: fighters and equipment pieces are matched by
 * position alone, so teams and equipment must be in the same order on load as on save.
 */
#include "Gameplay/NewBattle/Core/Saves/BattleStateSaveHandler.h"

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"

namespace Gameplay::NewBattle::Core::Saves {

Battle::BattleCharacterStateData BattleStateSaveHandler::GetSaveData(const IBattleActor& battleActor) {
    const auto& c = battleActor.BattleCharacter();
    Battle::BattleCharacterStateData data;
    data.health = c.Health;
    data.defence = c.Defence;
    data.snapshot = c.GetStateSnapshot();
    data.lastRoundUsedEquipment = GetLastRoundUsedEquipment(battleActor);
    return data;
}

// With a null entry the fighter is left entirely alone, temporary defence and observables
// included.
void BattleStateSaveHandler::ApplySaveData(IBattleActor& battleActor,
                                           const Battle::BattleCharacterStateData* entry,
                                           std::uint32_t currentRound) {
    if (!entry) return;
    if (entry->snapshot) battleActor.ApplySnapshot(*entry->snapshot, currentRound);
    if (entry->lastRoundUsedEquipment)
        ApplyLastRoundUsedEquipment(battleActor, *entry->lastRoundUsedEquipment, currentRound);
    auto& c = battleActor.BattleCharacter();
    // Runs after the snapshot has been applied, so this value is the one that stands. An entry
    // without a snapshot resets temporary defence to 0 instead of keeping the fighter's current
    // value.
    c.SetTempDefence(entry->snapshot ? entry->snapshot->TempDefence : 0);
    c.UpdateObservables();
}

std::vector<std::uint32_t> BattleStateSaveHandler::GetLastRoundUsedEquipment(
    const IBattleActor& battleActor) {
    std::vector<std::uint32_t> rounds;
    for (const auto& piece : battleActor.BattleEquipment()) rounds.push_back(piece->LastRoundUsedEquipment);
    return rounds;
}

void BattleStateSaveHandler::ApplyLastRoundUsedEquipment(IBattleActor& battleActor,
                                                         const std::vector<std::uint32_t>& rounds,
                                                         std::uint32_t currentRound) {
    const auto& pieces = battleActor.BattleEquipment();
    // The loop follows the saved list, not the equipment. With 3 saved rounds and 2 pieces,
    // indices 0 and 1 are applied and index 2 is logged as an error; with 1 saved round and 2
    // pieces, the second piece stays as it is.
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        if (i < pieces.size()) {
            pieces[i]->SetLastRoundUsedEquipment(rounds[i], currentRound);
            pieces[i]->ApplyCooldownToObservable();
        } else {
            Engine::Debug::LogError(Engine::Format("{0} {1} incorrect i: {2} count: {3}", battleActor.Name(),
                                                   "ApplyLastRoundUsedEquipment", i, pieces.size()));
        }
    }
}

void BattleStateSaveHandler::WriteBattleState(Battle::BattleStateData& record, std::uint32_t currentRound,
                                              std::uint32_t skillIndex, std::uint32_t strategyRound,
                                              std::uint32_t medicKitsUsed, TeamView playerTeam,
                                              TeamView enemyTeam,
                                              const Strategies::BattleStrategyRoundData* roundData) {
    std::vector<Battle::BattleCharacterStateData> player, enemy;
    auto entry = [&](IBattleActor* actor) {
        auto data = GetSaveData(*actor);
        // Without a round record the field is not filled in, which the restore treats as nothing
        // to add.
        if (roundData) data.strategyRoundDamage = roundData->GetDamage(actor);
        return data;
    };
    for (auto* actor : playerTeam) player.push_back(entry(actor));
    for (auto* actor : enemyTeam) enemy.push_back(entry(actor));
    record.MedicKitsUsed = medicKitsUsed;
    record.RoundIndex = currentRound;
    record.SkillIndex = skillIndex;
    record.StrategyRoundIndex = strategyRound;
    record.PlayerTeam = std::move(player);
    record.EnemyTeam = std::move(enemy);
}

void BattleStateSaveHandler::RefreshBattleStateFromSave(const Battle::BattleStateData& record,
                                                        TeamView playerTeam, TeamView enemyTeam,
                                                        Strategies::BattleStrategyRoundData* roundData) {
    // A saved list shorter than the team gives the remaining fighters a null entry. The round
    // passed on is the saved one, so cooldowns are worked out against the round they were recorded
    // in.
    auto apply = [&](TeamView team, const std::vector<Battle::BattleCharacterStateData>& saved) {
        for (std::size_t i = 0; i < team.size(); ++i) {
            const auto* entry = i < saved.size() ? &saved[i] : nullptr;
            ApplySaveData(*team[i], entry, record.RoundIndex);
            if (roundData && entry && entry->strategyRoundDamage && *entry->strategyRoundDamage != 0)
                roundData->AddDamage(team[i], *entry->strategyRoundDamage);
        }
    };
    apply(playerTeam, record.PlayerTeam);
    apply(enemyTeam, record.EnemyTeam);
}

}  // namespace Gameplay::NewBattle::Core::Saves
