#pragma once

#include <memory>

#include "Gameplay/DailyCheckIn/IDailyCheckInEnvironment.h"

namespace Gameplay::Items {
class RewardController;
}

namespace Gameplay::DailyCheckIn {

// The daily check-in in the running app: the game network's server clock and take call (under the
// transparent loading overlay), the account's cached progress record and its refresh, the session's
// reward grant and App::UIManager()'s check-in popup.
class AppDailyCheckInEnvironment final : public IDailyCheckInEnvironment {
public:
    explicit AppDailyCheckInEnvironment(std::shared_ptr<Items::RewardController> rewards);

    // The device's UTC time without a game network.
    Wire::DateTime ServerNow() const override;
    std::optional<GameShared::User::Data::DailyCheckInDto> SavedCheckIn() const override;
    // std::logic_error without the game network.
    Tasks::Task<GameShared::User::Rpc::TakeDailyCheckInResponse> TakeDailyCheckInRewardAsync(
        std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) override;
    Tasks::Task<void> RefreshPlayerProgressAsync() override;
    void GiveReward(std::vector<Items::InventoryItemPair> items) override;
    void ShowDailyCheckInPopup(std::shared_ptr<IDailyCheckInService> service) override;

private:
    std::weak_ptr<Items::RewardController> _rewards;
};

}  // namespace Gameplay::DailyCheckIn
