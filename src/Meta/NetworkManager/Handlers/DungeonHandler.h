#pragma once
// Server calls of the timed dungeon, sent through the owner's call path (the network manager, or a test
// double with the same Send/Execute). Main thread; no state. Arguments go out as given, unchecked.

#include <cstdint>
#include <string>
#include <utility>

#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

template <class TOwner>
class DungeonHandler {
public:
    using ResolveDungeonResponse = GameShared::Dungeon::Rpc::ResolveDungeonResponse;
    using AdWatchedData = GameShared::User::Data::AdWatchedData;

    explicit DungeonHandler(TOwner& owner) : _owner(owner) {}

    // The whole answer: the caller also needs the server's time that comes with the dungeon.
    Tasks::Task<ResolveDungeonResponse> ResolveDungeonAsync() {
        co_return co_await _owner.template Send<Network::RpcCommands::ResolveDungeonCommand>({});
    }

    Tasks::Task<void> SetDungeonStationResultAsync(bool isSuccess, std::uint32_t healthLeft,
                                                   std::string stationId, std::uint32_t enemiesKilled,
                                                   std::uint32_t aidKitsUsed) {
        Network::RpcCommands::SetDungeonStationResultCommand::Request request;
        request.IsSuccess = isSuccess;
        request.HealthLeft = healthLeft;
        request.StationId = std::move(stationId);
        request.EnemiesKilled = enemiesKilled;
        request.AidKitsUsed = aidKitsUsed;
        co_await _owner.template Send<Network::RpcCommands::SetDungeonStationResultCommand>(
            std::move(request));
    }

    Tasks::Task<void> TakeDungeonStationRewardAsync(std::string stationId) {
        Network::RpcCommands::TakeDungeonStationRewardCommand::Request request;
        request.StationId = std::move(stationId);
        co_await _owner.template Send<Network::RpcCommands::TakeDungeonStationRewardCommand>(
            std::move(request));
    }

    Tasks::Task<void> TakeDungeonStationAdRewardAsync(std::string dungeonId, std::string stationId,
                                                      AdWatchedData adWatchedData) {
        Network::RpcCommands::TakeDungeonStationAdRewardCommand::Request request;
        request.DungeonId = std::move(dungeonId);
        request.StationId = std::move(stationId);
        request.AdWatchedData = std::move(adWatchedData);
        co_await _owner.template Send<Network::RpcCommands::TakeDungeonStationAdRewardCommand>(
            std::move(request));
    }

    // Starts a new dungeon with a pass. The answer's dungeon is dropped: resolving again reads it.
    Tasks::Task<void> DungeonPassAsync() {
        co_await _owner.template Send<Network::RpcCommands::ForceStartNewDungeonCommand>({});
    }

private:
    TOwner& _owner;
};

}  // namespace Meta::NetworkManager
