#pragma once

// The leaderboards service: one Leaderboard per enabled rating of the static data, refreshed from the
// game server one at a time (a refresh that finds another running waits for it), each at most once per
// 5 s of the local clock, with one history of finished tournaments shared by all and kept for 5 s.
// Main thread.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Leaderboards/ILeaderboardsEnvironment.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"
#include "Gameplay/Leaderboards/Leaderboard.h"
#include "Tasks/TaskCompletionSource.h"

namespace Gameplay::Leaderboards {

class LeaderboardsManager : public ILeaderboardsManager,
                            public std::enable_shared_from_this<LeaderboardsManager> {
public:
    static constexpr std::size_t MaxVisibleLeaderboardCharacters = 25;

    struct Dependencies {
        // The static data's ratings in the registry's order; the enabled ones become leaderboards.
        std::vector<std::shared_ptr<const GameShared::Static::Core::RatingStatic>> ratings;
        std::shared_ptr<ILeaderboardsEnvironment> environment;
    };

    // std::invalid_argument without the environment.
    explicit LeaderboardsManager(Dependencies dependencies);

    Tasks::Task<void> Initialize() override;
    void OpenLeaderboardsPopup() override;
    std::shared_ptr<Leaderboard> GetLeaderboard(const std::string& leaderboardId) override;
    Tasks::Task<std::shared_ptr<Leaderboard>> RefreshLeaderboardState(std::string leaderboardId) override;
    Tasks::Task<std::vector<std::shared_ptr<Leaderboard>>> RequestActiveLeaderboards() override;
    Tasks::Task<std::vector<LeaderboardPlace>> GetRivuruvLeaderboardEntries(
        std::int64_t rivuruvId, Tasks::CancellationToken token) override;
    void Dispose() override {}

private:
    using LocalTime = std::chrono::system_clock::time_point;

    Tasks::Task<void> UpdateActiveLeaderboards();
    Tasks::Task<std::vector<GameShared::Rating::Data::RatingResult>> GetRatingHistory();
    Tasks::Task<std::vector<GameShared::User::Data::OtherShortRivuruvDto>> GetLeaderboardRivuruvs(
        const std::vector<GameShared::Rating::Data::RatingEntry>& entries, std::size_t amount);
    // The server calls of one refresh, while this refresh holds the marker.
    Tasks::Task<void> FetchLeaderboard(const std::shared_ptr<Leaderboard>& leaderboard);

    Dependencies _dependencies;
    const std::chrono::seconds _minTimeBetweenRefreshes{5};
    std::map<std::string, std::shared_ptr<Leaderboard>> _leaderboards;
    std::vector<std::shared_ptr<const GameShared::Static::Core::RatingStatic>> _ratingStatics;
    std::vector<std::shared_ptr<Leaderboard>> _leaderboardsList;
    std::map<std::string, LocalTime> _lastTimeLeaderboardsRefreshed;
    std::optional<std::vector<GameShared::Rating::Data::RatingResult>> _ratingResults;
    LocalTime _lastTimeHistoryRefreshed{};
    // Set while a refresh runs; completed and cleared however it ends.
    std::optional<Tasks::TaskCompletionSource<void>> _currentRefreshCompletionSource;
};

}  // namespace Gameplay::Leaderboards
