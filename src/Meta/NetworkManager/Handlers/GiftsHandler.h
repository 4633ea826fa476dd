#pragma once
// Server calls of one feature, sent through its owner's call path (the network manager, or a test double
// with the same Send/Execute). Main thread.

#include <cstdint>
#include <optional>
#include <utility>

#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

// Client gifts of the offers, some given only after a watched advertisement.
template <class TOwner>
class GiftsHandler {
public:
    explicit GiftsHandler(TOwner& networkManager) : _networkManager(networkManager) {}

    // Without advertisement data the request carries none. The offers decide on a refused gift themselves,
    // so the command's options row lists that refusal as one that writes no error line; it still fails the
    // caller's await.
    Tasks::Task<void> GetClientGift(std::uint32_t giftId,
                                    std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) {
        Network::RpcCommands::GetClientGiftCommand::Request request;
        request.StaticId = giftId;
        request.AdWatchedData = std::move(adWatchedData);
        auto call =
            _networkManager.template Send<Network::RpcCommands::GetClientGiftCommand>(std::move(request));
        co_await call;
    }

private:
    TOwner& _networkManager;
};

}  // namespace Meta::NetworkManager
