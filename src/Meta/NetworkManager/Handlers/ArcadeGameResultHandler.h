#pragma once
// Server calls of one feature, sent through its owner's call path (the network manager, or a test double
// with the same Send/Execute). Main thread.

#include <cstdint>

#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

// The score of a finished arcade mini-game, answered with the reward the server grants for it.
template <class TOwner>
class ArcadeGameResultHandler {
public:
    explicit ArcadeGameResultHandler(TOwner& networkManager) : _networkManager(networkManager) {}

    // The whole answer, an empty reward included. A server refusal reaches the caller.
    Tasks::Task<Network::RpcCommands::SetArcadeGameResultCommand::Response> GetArcadeGameResult(
        GameShared::User::Data::ArcadeGameType arcadeGameType, std::uint32_t score) {
        Network::RpcCommands::SetArcadeGameResultCommand::Request request;
        request.ArcadeGameType = arcadeGameType;
        request.Points = score;
        return _networkManager.template Send<Network::RpcCommands::SetArcadeGameResultCommand>(
            std::move(request));
    }

private:
    TOwner& _networkManager;
};

}  // namespace Meta::NetworkManager
