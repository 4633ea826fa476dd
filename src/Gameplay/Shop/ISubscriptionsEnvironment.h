#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/Vip/Rpc/CheckVipResponse.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::MessageSystem {
class IMessageBus;
}
namespace GameShared {
struct PurchaseFromSiteMessage;
}
namespace Gameplay::Shop::Configs {
class SubscriptionConfig;
}

namespace Gameplay::Shop {

class ISubscriptionsManager;

// What the VIP subscriptions need of the game around them: whether a play session runs, the app's lifetime
// token, the game server's VIP calls, the account's vampire id, the store's transaction confirmation, the
// push of web-shop purchases, the message bus and the VIP offer popup. The app's one is
// AppSubscriptionsEnvironment; tests use a double. Main thread.
class ISubscriptionsEnvironment {
public:
    virtual ~ISubscriptionsEnvironment() = default;

    // The gameplay services exist.
    virtual bool IsGameplayRunning() = 0;
    virtual Tasks::CancellationToken LifetimeToken() = 0;
    // NetworkManager.CheckVip: a refused call answers empty; an ExceptionWithCode may still reach the caller.
    virtual Tasks::Task<GameShared::Vip::Rpc::CheckVipResponse> CheckVip() = 0;
    // One entry per id in id order; a failure fails the task.
    virtual Tasks::Task<std::vector<std::optional<GameShared::User::Data::VipCategory>>> GetVipCategories(
        std::vector<std::int64_t> rivuruvIds) = 0;
    // AccountPrefsManager.RivuruvId.
    virtual std::int64_t RivuruvId() = 0;
    // Confirms a completed subscription transaction to the app store's purchase service.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    // Subscribes to PurchaseFromSiteMessage (push 61); the returned function unsubscribes. Without a
    // network manager it returns an empty function.
    virtual std::function<void()> SubscribePurchaseFromSite(
        std::function<void(const GameShared::PurchaseFromSiteMessage&)> handler) = 0;
    virtual ::Core::MessageSystem::IMessageBus* MessageBus() = 0;
    // "SubscriptionPurchasePopupView" with the level's card (none: a popup without a card); closeCallback
    // runs when it closes.
    virtual void ShowVipOfferPopup(std::shared_ptr<ISubscriptionsManager> subscriptions,
                                   std::shared_ptr<const Configs::SubscriptionConfig> config,
                                   const std::string& buttonId, const std::string& windowId,
                                   std::function<void()> closeCallback) = 0;
};

}  // namespace Gameplay::Shop
