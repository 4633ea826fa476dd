// Rewards, gifts, VIP, statistics and leaderboard calls: each awaits its handler, results unchanged.

#include <utility>

#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/ArcadeGameResultHandler.h"
#include "Meta/NetworkManager/Handlers/GiftsHandler.h"
#include "Meta/NetworkManager/Handlers/GlobalStatisticsHandler.h"
#include "Meta/NetworkManager/Handlers/LeaderboardsHandler.h"
#include "Meta/NetworkManager/Handlers/PurchasesHandler.h"

namespace Meta::NetworkManager {

// A plain function, not a coroutine: it runs at once and returns the handler's task. The handler
// is just as plain; it puts score into the request's Points and passes on the task of the owner's
// Send.
Tasks::Task<GameShared::User::Rpc::SetArcadeGameResultResponse> GameNetworkManager::GetArcadeGameResult(
    GameShared::User::Data::ArcadeGameType arcadeGameType, std::uint32_t score) {
    return _arcadeGameResultHandler->GetArcadeGameResult(arcadeGameType, score);
}

Tasks::Task<void> GameNetworkManager::GetClientGift(
    std::uint32_t giftId, std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) {
    // An empty optional is still empty after the move, so a gift without ad data arrives as such;
    // this layer adds no default.
    return _giftsHandler->GetClientGift(giftId, std::move(adWatchedData));
}

Tasks::Task<GameShared::Global::Data::GlobalStatisticsDto> GameNetworkManager::GetGlobalStatistics() {
    return _globalStatisticsHandler->GetGlobalStatistics();
}

Tasks::Task<GameShared::Rating::Rpc::GetRatingResponse> GameNetworkManager::GetRating(
    std::string ratingStaticId) {
    // The parameter is this call's own string, so moving it leaves a caller's variable intact;
    // don't read it after this line.
    return _leaderboardsHandler->GetRating(std::move(ratingStaticId));
}

Tasks::Task<GameShared::Rating::Rpc::GetRatingHistoryResponse> GameNetworkManager::GetRatingHistory() {
    return _leaderboardsHandler->GetRatingHistory();
}

// Entries are optional, so test each one before reading it.
Tasks::Task<std::vector<std::optional<GameShared::User::Data::VipCategory>>>
GameNetworkManager::GetVipCategories(std::vector<std::int64_t> rivuruvIds) {
    return _purchasesHandler->GetVipCategories(std::move(rivuruvIds));
}

// Goes through the purchases handler, not the gifts one.
Tasks::Task<GameShared::User::Rpc::OpenRandomRewardResponse> GameNetworkManager::OpenRandomReward(
    std::string rewardId) {
    return _purchasesHandler->OpenRandomReward(std::move(rewardId));
}

}  // namespace Meta::NetworkManager
