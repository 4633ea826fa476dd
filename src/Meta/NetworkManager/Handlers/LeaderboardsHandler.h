#pragma once
// Server calls of one feature, sent through its owner's call path (the network manager, or a test double
// with the same Send/Execute). Main thread.

#include <string>
#include <utility>

#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

// One rating's top with the player's own line, and the results of finished ratings.
template <class TOwner>
class LeaderboardsHandler {
public:
    explicit LeaderboardsHandler(TOwner& networkManager) : _networkManager(networkManager) {}

    Tasks::Task<Network::RpcCommands::GetRatingCommand::Response> GetRating(std::string ratingStaticId) {
        Network::RpcCommands::GetRatingCommand::Request request;
        request.RatingStaticId = std::move(ratingStaticId);
        return _networkManager.template Send<Network::RpcCommands::GetRatingCommand>(std::move(request));
    }

    Tasks::Task<Network::RpcCommands::GetRatingHistoryCommand::Response> GetRatingHistory() {
        return _networkManager.template Send<Network::RpcCommands::GetRatingHistoryCommand>({});
    }

private:
    TOwner& _networkManager;
};

}  // namespace Meta::NetworkManager
