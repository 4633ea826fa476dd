#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/ApplicationMessages.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Engine/Event.h"
#include "Engine/Purchasing.h"
#include "Gameplay/Shop/ISubscriptionsEnvironment.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"

namespace GameShared::Static {
class Statics;
}
namespace Core::UI {
class IScreenOperations;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Shop::Configs {
class InAppModuleConfig;
}

namespace Gameplay::Shop {

class PurchasingManager;

// The VIP subscriptions of the play session. The current category is the one of the player's look
// (PlayerInfo's customization), written after each CheckVip; the refresh runs at start, on every socket
// (re)connection, 100 ms after focus is regained or the app resumes, and after a subscription purchase ends,
// one at a time (a request that comes while one runs is dropped). Each newly completed week of VIP days
// (Gold and Platinum together) grants the VIP record's glory fragments. Web-shop purchases (push 61) are
// granted once the reward controller is known; other players' categories are cached. Main thread.
class SubscriptionsManager
    : public ISubscriptionsManager,
      public ::Core::MessageSystem::IMessageListener<::Core::WebSocketConnectedMessage>,
      public ::Core::MessageSystem::IMessageListener<::Core::ApplicationFocusMessage>,
      public ::Core::MessageSystem::IMessageListener<::Core::ApplicationPauseMessage>,
      public std::enable_shared_from_this<SubscriptionsManager> {
public:
    static constexpr std::chrono::milliseconds FocusRefreshDelay{100};
    static constexpr const char* GloryFragmentsId = "currency_glory_fragments";

    struct Dependencies {
        std::shared_ptr<const Configs::InAppModuleConfig> moduleConfig;  // none: no subscription products
        // The VIP record and the shop items; none: no weekly reward, no web-shop goods.
        std::shared_ptr<const GameShared::Static::Statics> statics;
        // None (outside a play session): no category and no VIP days.
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        std::shared_ptr<PurchasingManager> purchasing;  // none: nothing can be bought
        std::shared_ptr<::Core::UI::IScreenOperations> screens;
        std::shared_ptr<ISubscriptionsEnvironment> environment;  // required
    };

    // std::invalid_argument without the environment.
    explicit SubscriptionsManager(Dependencies dependencies);
    ~SubscriptionsManager() override;

    std::optional<VipCategory> CurrentVipCategory() const override;
    VipCategoryObservable& CurrentVipCategoryObservable() override;
    Tasks::Task<void> Initialize() override;
    Tasks::Task<void> InitializeRewardController(
        std::shared_ptr<::Gameplay::Items::RewardController> rewardController) override;
    void PurchaseSubscription(std::shared_ptr<const Configs::SubscriptionConfig> subscriptionConfig,
                              const std::string& buttonId, const std::string& windowId) override;
    void RefreshSubscriptions() override;
    Tasks::Task<void> ShowVipOfferAsync(VipCategory category, const std::string& buttonId,
                                        const std::string& windowId) override;
    Tasks::Task<void> RequestVipCategories(std::vector<std::int64_t> rivuruvIds) override;
    std::optional<VipCategory> GetVipCategory(std::int64_t rivuruvId) const override;
    void SetVipCategory(std::int64_t rivuruvId, std::optional<VipCategory> vipCategory) override;
    void Dispose() override;

    void OnMessage(const ::Core::WebSocketConnectedMessage& message) override;
    void OnMessage(const ::Core::ApplicationFocusMessage& message) override;
    void OnMessage(const ::Core::ApplicationPauseMessage& message) override;
    void OnPurchaseFromSiteMessage(const GameShared::PurchaseFromSiteMessage& message);

    // The category of the server's last CheckVip answer.
    const std::optional<VipCategory>& BackendCurrentVip() const { return _backendCurrentVip; }
    bool IsRefreshing() const { return _lockUpdateSubscriptions; }
    std::size_t AwaitedRewards() const { return _awaitedRewards.size(); }
    // Refreshes the VIP state after that delay (0: at once) unless a refresh runs; awaited, it ends when the
    // refresh has.
    Tasks::Task<void> RefreshAsync(std::chrono::milliseconds delay);
    Tasks::Task<void> SynchronizeWithBackendActiveVip();
    bool SetCurrentVip(std::optional<VipCategory> vipCategory);

private:
    Tasks::Task<void> GiveReward(std::string id, std::int32_t count);
    Tasks::Task<void> GiveRewardAsync(std::string shopItemId, std::int32_t quantity);
    Tasks::Task<void> RefreshAfterPurchase();
    void OnPurchaseCompleted(const Engine::StoreProductPtr& product);
    void OnPurchaseFailed(const Engine::StoreProductPtr& product);
    bool IsSubscriptionProduct(const Engine::StoreProductPtr& product) const;
    VipCategoryObservable* LookCategory() const;

    Dependencies _dependencies;
    std::vector<std::pair<std::string, std::int32_t>> _awaitedRewards;
    // Weak: the reward controller reaches the alliances, which hold this manager.
    std::weak_ptr<::Gameplay::Items::RewardController> _rewardController;
    bool _hasRewardController = false;
    std::optional<VipCategory> _backendCurrentVip;
    std::map<std::int64_t, std::optional<VipCategory>> _vipCategories;
    bool _initialized = false;
    bool _lockUpdateSubscriptions = false;
    Engine::Subscription _purchaseCompleted;
    Engine::Subscription _purchaseFailed;
    std::function<void()> _unsubscribeSitePurchases;
    VipCategoryObservable _withoutPlayer{"CurrentVipCategoryObservable", std::nullopt};
};

}  // namespace Gameplay::Shop
