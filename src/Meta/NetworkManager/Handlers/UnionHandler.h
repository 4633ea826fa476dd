#pragma once
// Server calls of one feature, sent through its owner's call path (the network manager, or a test double
// with the same Send/Execute). Main thread.

#include <cstdint>

#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

namespace Detail {
// A command whose request is the other player's id alone and whose answer carries nothing.
template <class TCommand, class TOwner>
Tasks::Task<void> SendForRivuruv(TOwner& networkManager, std::int64_t rivuruvId) {
    typename TCommand::Request request;
    request.RivuruvId = rivuruvId;
    auto call = networkManager.template Send<TCommand>(request);
    co_await call;
}
}  // namespace Detail

// Alliances between players. No call returns alliance data: the alliance feature refreshes its own view
// afterwards, and a server refusal reaches it unchanged.
template <class TOwner>
class UnionHandler {
public:
    explicit UnionHandler(TOwner& networkManager) : _networkManager(networkManager) {}

    Tasks::Task<void> SendUnionRequestAsync(std::int64_t rivuruvId) {
        return Detail::SendForRivuruv<Network::RpcCommands::SendUnionRequestCommand>(_networkManager,
                                                                                     rivuruvId);
    }
    Tasks::Task<void> AcceptIncomingUnionAsync(std::int64_t rivuruvId) {
        return Detail::SendForRivuruv<Network::RpcCommands::AcceptIncomingUnionCommand>(_networkManager,
                                                                                        rivuruvId);
    }
    Tasks::Task<void> DeclineOrCancelUnionAsync(std::int64_t rivuruvId) {
        return Detail::SendForRivuruv<Network::RpcCommands::DeclineOrCancelUnionCommand>(_networkManager,
                                                                                         rivuruvId);
    }
    Tasks::Task<void> DeleteUnionAsync(std::int64_t rivuruvId) {
        return Detail::SendForRivuruv<Network::RpcCommands::DeleteUnionCommand>(_networkManager, rivuruvId);
    }
    // More alliance places, one per boost item applied.
    Tasks::Task<void> AddUnionsMaxCount(std::uint32_t amount) {
        Network::RpcCommands::AddUnionsMaxCountCommand::Request request;
        request.Amount = amount;
        auto call = _networkManager.template Send<Network::RpcCommands::AddUnionsMaxCountCommand>(request);
        co_await call;
    }
    // No waiting time between alliance requests any more.
    Tasks::Task<void> AddUnionsTimeUnlimit() {
        auto call = _networkManager.template Send<Network::RpcCommands::AddUnionsTimeUnlimitCommand>({});
        co_await call;
    }

private:
    TOwner& _networkManager;
};

}  // namespace Meta::NetworkManager
