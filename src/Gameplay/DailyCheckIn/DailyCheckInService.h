#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Gameplay/DailyCheckIn/IDailyCheckInEnvironment.h"
#include "Gameplay/DailyCheckIn/IDailyCheckInService.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"

namespace GameShared::Static {
class Statics;
}
namespace Gameplay::Ads {
class IAdsService;
}
namespace Gameplay::Shop {
class IOfferCondition;
class IOffersConditionFactory;
class ISubscriptionsManager;
}  // namespace Gameplay::Shop

namespace Gameplay::DailyCheckIn {

// The daily check-in. The server owns the state: the service mirrors the last taken reward index and
// period of the progress record, decides locally whether the popup may be offered and asks the server to
// grant the reward. Periods are counted on the server clock from GameConstants::StartOfWednesday.
class DailyCheckInService final : public IDailyCheckInService,
                                  public std::enable_shared_from_this<DailyCheckInService> {
public:
    struct Dependencies {
        // The static data with the check-in records (none: no rewards, a zero period).
        std::shared_ptr<const GameShared::Static::Statics> statics;
        // The "daily_checkin" client configuration's conditions.
        std::vector<GameShared::Static::Core::OffersConditionClientConfig> showConditions;
        std::shared_ptr<Shop::IOffersConditionFactory> conditionFactory;
        std::shared_ptr<Shop::ISubscriptionsManager> subscriptions;  // none: no VIP
        // The ads service, made after this one: looked up at each take.
        std::function<std::shared_ptr<Ads::IAdsService>()> ads;
        std::shared_ptr<IDailyCheckInEnvironment> environment;
    };

    explicit DailyCheckInService(Dependencies dependencies);

    void Initialize() override;
    const std::vector<std::shared_ptr<DailyCheckInReward>>& GetRewards() const override { return _rewards; }
    Tasks::Task<bool> TryTakeReward(bool watchAd) override;
    // Nothing is offered when the static data holds no reward.
    bool TryShowDailyCheckIn() override;
    bool CanTakeReward() const override;
    bool IsDailyPeriodFailed() const override;
    bool IsVipFree() const override;
    std::optional<std::uint32_t> LastActivatedRewardIndex() const override {
        return _lastActivatedRewardIndex;
    }
    Wire::TimeSpan NextRewardPeriod() const override { return _nextRewardPeriod; }
    // Disposes the show conditions (they stop listening).
    void Dispose() override;

    // The period index of a moment: whole periods since StartOfWednesday, truncated toward zero.
    static std::int64_t PeriodIndex(Wire::DateTime time, Wire::TimeSpan period);
    std::optional<std::int64_t> LastActivatedRewardPeriod() const { return _lastActivatedRewardPeriod; }

private:
    void RefreshStateFromPlayerSave();
    bool CheckShowConditions() const;
    std::int64_t CurrentPeriod() const;

    Dependencies _dependencies;
    std::vector<std::shared_ptr<DailyCheckInReward>> _rewards;
    std::optional<std::uint32_t> _lastActivatedRewardIndex;
    std::optional<std::int64_t> _lastActivatedRewardPeriod;
    Wire::TimeSpan _nextRewardPeriod{};
    std::uint32_t _adWatchedRewardMultiplier = 1;
    std::vector<std::shared_ptr<Shop::IOfferCondition>> _cachedShowConditions;
};

}  // namespace Gameplay::DailyCheckIn
