#pragma once

#include "Gameplay/Shop/ISubscriptionsEnvironment.h"
#include "Gameplay/Shop/SubscriptionsManager.h"

namespace Gameplay::Shop {

// The VIP subscriptions' side of the running client: the play session, App's lifetime token, network
// manager (its VIP calls, push 61), message bus and screen manager, the account's vampire id and the store
// of the session's purchasing manager. Main thread.
class AppSubscriptionsEnvironment final : public ISubscriptionsEnvironment {
public:
    // The manager's set-up from what the play session and the app hold now (the player model and the
    // purchasing manager are made before it).
    static SubscriptionsManager::Dependencies MakeDependencies();

    bool IsGameplayRunning() override;
    Tasks::CancellationToken LifetimeToken() override;
    Tasks::Task<GameShared::Vip::Rpc::CheckVipResponse> CheckVip() override;
    Tasks::Task<std::vector<std::optional<GameShared::User::Data::VipCategory>>> GetVipCategories(
        std::vector<std::int64_t> rivuruvIds) override;
    std::int64_t RivuruvId() override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    std::function<void()> SubscribePurchaseFromSite(
        std::function<void(const GameShared::PurchaseFromSiteMessage&)> handler) override;
    ::Core::MessageSystem::IMessageBus* MessageBus() override;
    void ShowVipOfferPopup(std::shared_ptr<ISubscriptionsManager> subscriptions,
                           std::shared_ptr<const Configs::SubscriptionConfig> config,
                           const std::string& buttonId, const std::string& windowId,
                           std::function<void()> closeCallback) override;
};

}  // namespace Gameplay::Shop
