#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Gameplay/Battle/BattleStateData.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"

namespace Gameplay::NewBattle::Core::Strategies {
class BattleStrategyRoundData;
}

namespace Gameplay::NewBattle::Core::Saves {

// Turns a live fighter into its saved entry and back.
class BattleStateSaveHandler {
public:
    static Battle::BattleCharacterStateData GetSaveData(const IBattleActor& battleActor);
    // Puts the entry back: the snapshot (with the temporary defence it held, so that a resumed strategy
    // round goes on as it was), the equipment cooldowns, then the observables.
    static void ApplySaveData(IBattleActor& battleActor, const Battle::BattleCharacterStateData* entry,
                              std::uint32_t currentRound);
    static std::vector<std::uint32_t> GetLastRoundUsedEquipment(const IBattleActor& battleActor);
    static void ApplyLastRoundUsedEquipment(IBattleActor& battleActor,
                                            const std::vector<std::uint32_t>& rounds,
                                            std::uint32_t currentRound);

    // The save of a battle at the end of a shown round: the counters and one entry per fighter, with the
    // damage each dealt in the strategy round when the round's record is given.
    static void WriteBattleState(Battle::BattleStateData& record, std::uint32_t currentRound,
                                 std::uint32_t skillIndex, std::uint32_t strategyRound,
                                 std::uint32_t medicKitsUsed, TeamView playerTeam, TeamView enemyTeam,
                                 const Strategies::BattleStrategyRoundData* roundData = nullptr);
    // The restore before the turn queue is computed; the fighters without an entry stay as built. The saved
    // strategy-round damage goes into the round's record when one is given.
    static void RefreshBattleStateFromSave(const Battle::BattleStateData& record, TeamView playerTeam,
                                           TeamView enemyTeam,
                                           Strategies::BattleStrategyRoundData* roundData = nullptr);
};

}  // namespace Gameplay::NewBattle::Core::Saves
