#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Tasks/Task.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Items {
class RewardController;
}
namespace Gameplay::Shop::Configs {
class SubscriptionConfig;
}

namespace Gameplay::Shop {

// The player's VIP subscriptions: the VIP category the game server gives the player (every feature that
// gives VIP players something extra asks it here), the weekly VIP rewards, the purchase of a VIP level,
// web-shop purchases, the VIP categories of other players and the VIP offer popup. A gameplay service made
// by the services factory; implemented by the shop subsystem (`SubscriptionsManager`). Main thread.
class ISubscriptionsManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    using VipCategory = GameShared::User::Data::VipCategory;
    using VipCategoryObservable = ::Utils::ObservableVars::Observable<std::optional<VipCategory>>;

    // The player's current VIP category, none without one; the observable announces its changes.
    virtual std::optional<VipCategory> CurrentVipCategory() const = 0;
    virtual VipCategoryObservable& CurrentVipCategoryObservable() = 0;
    bool HasVip() const { return CurrentVipCategory().has_value(); }
    // Subscriptions and the first refresh; the factory awaits it.
    virtual Tasks::Task<void> Initialize() = 0;
    // Hands the reward controller over and grants, in order, what waited for it.
    virtual Tasks::Task<void> InitializeRewardController(
        std::shared_ptr<::Gameplay::Items::RewardController> rewardController) = 0;
    // Buys that VIP level: nothing for the level the player has, an info popup for a lower one.
    virtual void PurchaseSubscription(std::shared_ptr<const Configs::SubscriptionConfig> subscriptionConfig,
                                      const std::string& buttonId, const std::string& windowId) = 0;
    // The VIP state again from the game server, not awaited (dropped while a refresh runs).
    virtual void RefreshSubscriptions() = 0;
    // Shows "SubscriptionPurchasePopupView" for that category; completes when it closes.
    virtual Tasks::Task<void> ShowVipOfferAsync(VipCategory category, const std::string& buttonId,
                                                const std::string& windowId) = 0;
    // Asks the game server for those players' categories and keeps them (none asked: no call).
    virtual Tasks::Task<void> RequestVipCategories(std::vector<std::int64_t> rivuruvIds) = 0;
    // Another vampire's VIP category as last learnt (from a room, a profile ...); none when not known.
    virtual std::optional<VipCategory> GetVipCategory(std::int64_t rivuruvId) const = 0;
    virtual void SetVipCategory(std::int64_t rivuruvId, std::optional<VipCategory> vipCategory) = 0;
};

}  // namespace Gameplay::Shop
