#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Gameplay/DailyCheckIn/DailyCheckInReward.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace Gameplay::DailyCheckIn {

// The daily check-in rewards: one reward per server-defined period from an ordered list. A gameplay
// service; implemented by the daily check-in subsystem (`DailyCheckInService`). Main thread.
class IDailyCheckInService : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    virtual void Initialize() = 0;
    // The same list every time, refilled in place; valid as long as the service.
    virtual const std::vector<std::shared_ptr<DailyCheckInReward>>& GetRewards() const = 0;
    // Takes the reward of the current period (doubled with a watched ad or VIP); true when the server
    // granted it. A server refusal fails the task with its ExceptionWithCode.
    virtual Tasks::Task<bool> TryTakeReward(bool watchAd) = 0;
    // Opens the check-in popup when a reward can be taken and every show condition holds.
    virtual bool TryShowDailyCheckIn() = 0;
    virtual bool CanTakeReward() const = 0;
    virtual bool IsDailyPeriodFailed() const = 0;
    // The player has VIP: rewards come doubled without an ad.
    virtual bool IsVipFree() const = 0;
    virtual std::optional<std::uint32_t> LastActivatedRewardIndex() const = 0;
    // The length of one period (the static data's NextRewardPeriod).
    virtual Wire::TimeSpan NextRewardPeriod() const = 0;
};

}  // namespace Gameplay::DailyCheckIn
