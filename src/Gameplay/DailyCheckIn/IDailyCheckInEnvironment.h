#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/User/Data/DailyCheckInDto.h"
#include "Network/GameShared/User/Rpc/TakeDailyCheckInResponse.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace Gameplay::DailyCheckIn {

class IDailyCheckInService;

// What the daily check-in asks of the running game. Main thread.
class IDailyCheckInEnvironment {
public:
    virtual ~IDailyCheckInEnvironment() = default;
    // The server clock's now.
    virtual Wire::DateTime ServerNow() const = 0;
    // The check-in state of the last loaded progress record; none without a record.
    virtual std::optional<GameShared::User::Data::DailyCheckInDto> SavedCheckIn() const = 0;
    // Sends the take under the transparent loading overlay; a server refusal fails it with ExceptionWithCode.
    virtual Tasks::Task<GameShared::User::Rpc::TakeDailyCheckInResponse> TakeDailyCheckInRewardAsync(
        std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) = 0;
    // Reloads the progress record from the server (SavedCheckIn then gives the server's state).
    virtual Tasks::Task<void> RefreshPlayerProgressAsync() = 0;
    // Grants the items locally with the reward notice (not awaited).
    virtual void GiveReward(std::vector<Items::InventoryItemPair> items) = 0;
    // Shows "DailyCheckInPopupView" for the service.
    virtual void ShowDailyCheckInPopup(std::shared_ptr<IDailyCheckInService> service) = 0;
};

}  // namespace Gameplay::DailyCheckIn
