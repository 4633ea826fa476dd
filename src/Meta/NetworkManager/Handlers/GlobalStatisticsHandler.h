#pragma once
// Server calls of one feature, sent through its owner's call path (the network manager, or a test double
// with the same Send/Execute). Main thread.

#include <utility>

#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

// The game-wide statistics. The command is on the call path's quiet list: only its failures are logged.
template <class TOwner>
class GlobalStatisticsHandler {
public:
    explicit GlobalStatisticsHandler(TOwner& networkManager) : _networkManager(networkManager) {}

    Tasks::Task<GameShared::Global::Data::GlobalStatisticsDto> GetGlobalStatistics() {
        auto call = _networkManager.template Send<Network::RpcCommands::GetGlobalStatisticsCommand>({});
        auto response = co_await call;
        co_return std::move(response.Statistics);
    }

private:
    TOwner& _networkManager;
};

}  // namespace Meta::NetworkManager
