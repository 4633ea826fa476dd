#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Tasks/Task.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Items {
class RewardController;
}

namespace Gameplay::Shop {

// The player's VIP subscriptions. A gameplay service made by the services factory;
// implemented by the shop subsystem (`SubscriptionsManager`).
class ISubscriptionsManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    using VipCategory = GameShared::User::Data::VipCategory;
    using VipCategoryObservable = ::Utils::ObservableVars::Observable<std::optional<VipCategory>>;

    // The player's current VIP category, none without one; the observable announces its changes.
    virtual std::optional<VipCategory> CurrentVipCategory() const = 0;
    virtual VipCategoryObservable& CurrentVipCategoryObservable() = 0;
    // Another vampire's VIP category as last learnt (from a room, a profile ...); none when not known.
    virtual std::optional<VipCategory> GetVipCategory(std::int64_t rivuruvId) const = 0;
    virtual void SetVipCategory(std::int64_t rivuruvId, std::optional<VipCategory> vipCategory) = 0;
    virtual Tasks::Task<void> Initialize() = 0;
    // Hands the reward controller to the subscriptions (their rewards go through it).
    virtual Tasks::Task<void> InitializeRewardController(
        std::shared_ptr<::Gameplay::Items::RewardController> rewardController) = 0;
};

}  // namespace Gameplay::Shop
