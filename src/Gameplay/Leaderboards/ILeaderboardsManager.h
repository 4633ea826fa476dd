#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Leaderboards {

class Leaderboard;

// The leaderboards of the lobby: one repeating tournament per enabled rating, refreshed from the game
// server at most once per 5 s each, one refresh at a time. A gameplay service made by the services
// factory; implemented by the lobby subsystem (`LeaderboardsManager`). Main thread.
class ILeaderboardsManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // A tournament and the place a vampire holds in it.
    using LeaderboardPlace = std::pair<std::shared_ptr<Leaderboard>, std::uint32_t>;

    // Builds the leaderboards of the enabled ratings and starts their first refresh without awaiting it.
    virtual Tasks::Task<void> Initialize() = 0;
    // The lobby's profile tab with its leaderboard page selected.
    virtual void OpenLeaderboardsPopup() = 0;
    // std::out_of_range naming the id when no leaderboard has it.
    virtual std::shared_ptr<Leaderboard> GetLeaderboard(const std::string& leaderboardId) = 0;
    // Brings that leaderboard up to date (unless it was within 5 s); nullptr for an unknown id. A server
    // refusal fails the task and leaves the leaderboard as it was.
    virtual Tasks::Task<std::shared_ptr<Leaderboard>> RefreshLeaderboardState(std::string leaderboardId) = 0;
    // Refreshes every leaderboard in turn and gives them in the static data's order; stops at a failure.
    virtual Tasks::Task<std::vector<std::shared_ptr<Leaderboard>>> RequestActiveLeaderboards() = 0;
    // The tournaments in which that vampire holds place 1, 2 or 3, after refreshing them all; empty when
    // the token is cancelled by then.
    virtual Tasks::Task<std::vector<LeaderboardPlace>> GetRivuruvLeaderboardEntries(
        std::int64_t rivuruvId, Tasks::CancellationToken token) = 0;
};

}  // namespace Gameplay::Leaderboards
