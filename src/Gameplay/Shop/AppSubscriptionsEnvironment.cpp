/*
 * Connects the subscriptions manager to the running client. MakeDependencies gathers once what the
 * manager is built with, including a fresh instance of this class, whose methods then look up App,
 * the gameplay services or the account data anew on every call. The instance holds no state, and
 * most lookups may find nothing, in which case the methods answer with an empty value or do
 * nothing.
 */
#include "Gameplay/Shop/AppSubscriptionsEnvironment.h"

#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/UI/SubscriptionScreens.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/User/Message/PurchaseFromSiteMessage.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Shop {

SubscriptionsManager::Dependencies AppSubscriptionsEnvironment::MakeDependencies() {
    SubscriptionsManager::Dependencies dependencies;
    // Without a global configuration both fields keep their defaults. The other fields may be null
    // too, so the receiver has to check them.
    if (auto global = ::Core::App::GlobalConfig()) {
        dependencies.moduleConfig = global->GetConfigOfType<Configs::InAppModuleConfig>();
        dependencies.statics = global->StaticConfigs();
    }
    // These services are taken as they are at this moment; one registered later does not reach the
    // finished dependencies. ConfirmPendingPurchase avoids that by asking again on each call.
    dependencies.playerInfo = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    dependencies.purchasing = GameplayFlow::TryGameplayService<PurchasingManager>();
    dependencies.screens = ::Core::App::ScreenOperations();
    dependencies.environment = std::make_shared<AppSubscriptionsEnvironment>();
    return dependencies;
}

bool AppSubscriptionsEnvironment::IsGameplayRunning() {
    return GameplayFlow::CurrentGameplaySession() != nullptr;
}

// The token belongs to the app, not to the gameplay session, so the end of a session does not
// cancel work by itself.
Tasks::CancellationToken AppSubscriptionsEnvironment::LifetimeToken() {
    return ::Core::App::AppCancelationToken();
}

Tasks::Task<GameShared::Vip::Rpc::CheckVipResponse> AppSubscriptionsEnvironment::CheckVip() {
    // Without a game-server interface there is nobody to ask: no VIP, as a refused call answers.
    const auto network = ::Core::App::GameNetwork();
    if (!network) co_return GameShared::Vip::Rpc::CheckVipResponse{};
    // The local network pointer lives in the coroutine frame and so stays valid while the call is
    // suspended.
    co_return co_await network->CheckVip();
}

Tasks::Task<std::vector<std::optional<GameShared::User::Data::VipCategory>>>
AppSubscriptionsEnvironment::GetVipCategories(std::vector<std::int64_t> rivuruvIds) {
    co_return co_await ::Core::App::RequireGameNetwork()->GetVipCategories(std::move(rivuruvIds));
}

std::int64_t AppSubscriptionsEnvironment::RivuruvId() {
    return Meta::AccountManager::AccountPrefsManager::RivuruvId();
}

void AppSubscriptionsEnvironment::ConfirmPendingPurchase(const std::string& productId) {
    const auto purchasing = GameplayFlow::TryGameplayService<PurchasingManager>();
    // Without a purchasing manager or its store nothing is confirmed and the caller is not told.
    // The local shared pointer keeps the manager alive during the call on its raw store pointer.
    if (auto* store = purchasing ? purchasing->Store() : nullptr) store->ConfirmPendingPurchase(productId);
}

// Returns the function that ends the subscription. Dropping it does not unsubscribe, and without a
// network manager it is empty, so the caller must test it first: calling an empty std::function
// throws std::bad_function_call.
std::function<void()> AppSubscriptionsEnvironment::SubscribePurchaseFromSite(
    std::function<void(const GameShared::PurchaseFromSiteMessage&)> handler) {
    auto network = ::Core::App::NetworkManager();
    if (!network) return {};
    const auto id =
        network->NetworkMessageManager().SubscribeOnMessageReceive<GameShared::PurchaseFromSiteMessage>(
            GameShared::MessageId::PurchaseFromSiteMessage, std::move(handler));
    // The weak pointer keeps the returned function from prolonging the network manager's life;
    // once the manager is gone, calling it does nothing. The id picks out this one subscription.
    return [weak = std::weak_ptr(network), id] {
        if (auto live = weak.lock())
            live->NetworkMessageManager().UnsubscribeFromMessageReceive<GameShared::PurchaseFromSiteMessage>(
                GameShared::MessageId::PurchaseFromSiteMessage, id);
    };
}

::Core::MessageSystem::IMessageBus* AppSubscriptionsEnvironment::MessageBus() {
    return ::Core::App::MessageBus().get();
}

void AppSubscriptionsEnvironment::ShowVipOfferPopup(std::shared_ptr<ISubscriptionsManager> subscriptions,
                                                    std::shared_ptr<const Configs::SubscriptionConfig> config,
                                                    const std::string& buttonId, const std::string& windowId,
                                                    std::function<void()> closeCallback) {
    auto ui = ::Core::App::UIManager();
    if (!ui) {
        // With no popup there is nothing to close later, so the callback runs at once and a caller
        // waiting for the close can go on. It may be empty, hence the test.
        if (closeCallback) closeCallback();
        return;
    }
    ui->ViewShow<UI::SubscriptionPurchasePopupView, UI::SubscriptionPurchasePopupViewModel>(
        UI::SubscriptionPurchasePopupView::ScreenId,
        std::make_shared<UI::SubscriptionPurchasePopupViewModel>(
            std::move(subscriptions), std::move(config), buttonId, windowId, std::move(closeCallback)));
}

}  // namespace Gameplay::Shop
