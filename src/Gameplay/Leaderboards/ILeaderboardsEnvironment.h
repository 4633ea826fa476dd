#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Network/GameShared/Rating/Rpc/GetRatingHistoryResponse.h"
#include "Network/GameShared/Rating/Rpc/GetRatingResponse.h"
#include "Network/GameShared/User/Data/OtherShortRivuruvDto.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace Engine {
class Sprite;
}

namespace Gameplay::Leaderboards {

// What the leaderboards read and do outside themselves: the game server's rating calls, the VIP
// categories of the listed vampires, the server clock, sprites, translations and the lobby's profile
// screen. AppLeaderboardsEnvironment is the running app's; tests give their own. Main thread.
class ILeaderboardsEnvironment {
public:
    virtual ~ILeaderboardsEnvironment() = default;

    // "GetRatingHistoryCommand"; a refusal fails with GameShared::ExceptionWithCode.
    virtual Tasks::Task<GameShared::Rating::Rpc::GetRatingHistoryResponse> GetRatingHistory() = 0;
    // "GetRatingCommand" for that rating; a refusal fails with GameShared::ExceptionWithCode.
    virtual Tasks::Task<GameShared::Rating::Rpc::GetRatingResponse> GetRating(std::string ratingStaticId) = 0;
    // The short profiles of those vampires in their order; an empty list answers empty without a call.
    virtual Tasks::Task<std::vector<GameShared::User::Data::OtherShortRivuruvDto>>
    GetOtherRivuruvsShortProgress(std::vector<std::int64_t> rivuruvIds) = 0;
    // Asks for and keeps the VIP categories of those vampires; its own failures are logged, never thrown.
    virtual Tasks::Task<void> RequestVipCategories(std::vector<std::int64_t> rivuruvIds) = 0;

    // The server's clock (tournament phases); the local clock is Engine::Clock.
    virtual Wire::DateTime ServerNow() = 0;
    // The sprite of that id; std::invalid_argument naming the id when the assets do not hold it.
    virtual std::shared_ptr<Engine::Sprite> GetSprite(const std::string& id) = 0;
    // The translation of a term; the term itself when there is none.
    virtual std::string GetTranslation(const std::string& term) = 0;

    // Switches the lobby to its profile tab and selects the profile screen's leaderboard page.
    virtual void OpenLeaderboardTab() = 0;
};

}  // namespace Gameplay::Leaderboards
