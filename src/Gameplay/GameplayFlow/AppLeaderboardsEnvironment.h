#pragma once

#include <memory>

#include "Gameplay/Leaderboards/ILeaderboardsEnvironment.h"
#include "Gameplay/Leaderboards/LeaderboardsManager.h"

namespace Gameplay::Shop {
class ISubscriptionsManager;
}

namespace Gameplay::Leaderboards {

// The leaderboards' surroundings in the running app: the app's game network manager and server clock, the
// assets and localization managers, the play session's subscriptions (which keep other vampires' VIP
// categories) and the lobby's navigation. Main thread.
class AppLeaderboardsEnvironment final : public ILeaderboardsEnvironment {
public:
    explicit AppLeaderboardsEnvironment(std::shared_ptr<Shop::ISubscriptionsManager> subscriptions);

    // The service's set-up from what the play session and the app hold now.
    static LeaderboardsManager::Dependencies MakeDependencies();

    Tasks::Task<GameShared::Rating::Rpc::GetRatingHistoryResponse> GetRatingHistory() override;
    Tasks::Task<GameShared::Rating::Rpc::GetRatingResponse> GetRating(std::string ratingStaticId) override;
    Tasks::Task<std::vector<GameShared::User::Data::OtherShortRivuruvDto>> GetOtherRivuruvsShortProgress(
        std::vector<std::int64_t> rivuruvIds) override;
    // ISubscriptionsManager.RequestVipCategories: the subscriptions ask the server and keep the categories
    // (a failure or an answer of another length is logged there and stores nothing).
    Tasks::Task<void> RequestVipCategories(std::vector<std::int64_t> rivuruvIds) override;
    Wire::DateTime ServerNow() override;
    std::shared_ptr<Engine::Sprite> GetSprite(const std::string& id) override;
    std::string GetTranslation(const std::string& term) override;
    void OpenLeaderboardTab() override;

private:
    std::shared_ptr<Shop::ISubscriptionsManager> _subscriptions;
};

}  // namespace Gameplay::Leaderboards
