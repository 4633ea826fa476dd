// Dungeon calls of the facade. Resolving re-bases the shared server clock on the time sent with the dungeon.

#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/DungeonHandler.h"

namespace Meta::NetworkManager {

using GameShared::Dungeon::Data::DungeonDto;

// Forwards dungeon operations to _dungeonHandler; this first call is the one coroutine among them,
// because it needs the answer before it can act. It awaits the response, sets the clock from it,
// then hands on only the dungeon part. The clock moves even when the dungeon in the answer is
// empty. The remaining calls return the handler's task directly.
Tasks::Task<std::optional<DungeonDto>> GameNetworkManager::ResolveDungeonAsync() {
    auto response = co_await _dungeonHandler->ResolveDungeonAsync();
    // Only after an answer: a failed call leaves the clock alone.
    ServerTime().SetTime(response.ServerTime);
    // The explicit move is needed because Dungeon is a member of a local: the implicit move on
    // co_return covers whole local variables only, so the dungeon would otherwise be copied.
    co_return std::move(response.Dungeon);
}

// Three of the arguments are plain 32-bit counts, so the compiler cannot catch a swap: 80 health
// left, 5 kills and 2 kits go in as 80, station id, 5, 2.
Tasks::Task<void> GameNetworkManager::SetDungeonStationResultAsync(bool isSuccess, std::uint32_t healthLeft,
                                                                   std::string stationId,
                                                                   std::uint32_t enemiesKilled,
                                                                   std::uint32_t aidKitsUsed) {
    return _dungeonHandler->SetDungeonStationResultAsync(isSuccess, healthLeft, std::move(stationId),
                                                         enemiesKilled, aidKitsUsed);
}

Tasks::Task<void> GameNetworkManager::TakeDungeonStationRewardAsync(std::string stationId) {
    return _dungeonHandler->TakeDungeonStationRewardAsync(std::move(stationId));
}

Tasks::Task<void> GameNetworkManager::TakeDungeonStationAdRewardAsync(
    std::string dungeonId, std::string stationId, GameShared::User::Data::AdWatchedData adWatchedData) {
    return _dungeonHandler->TakeDungeonStationAdRewardAsync(std::move(dungeonId), std::move(stationId),
                                                            std::move(adWatchedData));
}

Tasks::Task<void> GameNetworkManager::DungeonPassAsync() {
    return _dungeonHandler->DungeonPassAsync();
}

}  // namespace Meta::NetworkManager
