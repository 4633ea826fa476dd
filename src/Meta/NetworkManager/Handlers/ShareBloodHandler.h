#pragma once
// Server calls of one feature, sent through its owner's call path (the network manager, or a test double
// with the same Send/Execute). Main thread.

#include <cstdint>

#include "Meta/NetworkManager/Handlers/UnionHandler.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

// Blood shared between allies. A server refusal reaches the blood-sharing feature unchanged.
template <class TOwner>
class ShareBloodHandler {
public:
    explicit ShareBloodHandler(TOwner& networkManager) : _networkManager(networkManager) {}

    // Gives the player's blood to an ally.
    Tasks::Task<void> SendUnionBloodCommand(std::int64_t rivuruvId) {
        return Detail::SendForRivuruv<Network::RpcCommands::SendUnionBloodCommand>(_networkManager,
                                                                                   rivuruvId);
    }
    // Takes the blood an ally has sent.
    Tasks::Task<void> CollectUnionBloodCommand(std::int64_t rivuruvId) {
        return Detail::SendForRivuruv<Network::RpcCommands::CollectUnionBloodCommand>(_networkManager,
                                                                                      rivuruvId);
    }
    // True when the server renewed the player's blood giveaway balance.
    Tasks::Task<bool> TryRefreshUnionGiveawayBalanceCommand() {
        auto call =
            _networkManager.template Send<Network::RpcCommands::TryRefreshUnionGiveawayBalanceCommand>({});
        const auto response = co_await call;
        co_return response.Success;
    }

private:
    TOwner& _networkManager;
};

}  // namespace Meta::NetworkManager
