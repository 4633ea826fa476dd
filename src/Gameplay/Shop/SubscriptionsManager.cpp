/*
 * Keeps the player's VIP category and VIP day count in step with the server and hands out the
 * rewards that follow from them. Startup, a socket connection, a return to the app, a store
 * purchase and a web-shop item with VIP days lead to RefreshAsync, which runs one synchronisation
 * at a time. The answer sets the category, and newly completed weeks of VIP days turn into a
 * reward. Rewards go through GiveReward, which queues them until InitializeRewardController has
 * supplied a controller. A separate map caches VIP categories by player id, the current player's
 * included.
 */
#include "Gameplay/Shop/SubscriptionsManager.h"

#include <exception>
#include <stdexcept>

#include "Core/MessageSystem/IMessageBus.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/ShopItemStatic.h"
#include "Network/GameShared/Static/Core/VipStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Message/PurchaseFromSiteMessage.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"

namespace Gameplay::Shop {

namespace {

using Services::Analytics::AnaliticParameterId;

// No category gives an empty string, and a value outside the three named ones falls through the
// switch to its number, so a log line can still show it.
std::string CategoryName(std::optional<GameShared::User::Data::VipCategory> category) {
    if (!category) return {};
    switch (*category) {
        case GameShared::User::Data::VipCategory::Gold:
            return "Gold";
        case GameShared::User::Data::VipCategory::Platinum:
            return "Platinum";
        case GameShared::User::Data::VipCategory::Diamond:
            return "Diamond";
    }
    return std::to_string(static_cast<int>(*category));
}

}  // namespace

// The environment is used without a null check throughout, so construction fails without one. The
// purchasing, screens, module configuration, player and static data dependencies may be null and
// are tested where they are used.
SubscriptionsManager::SubscriptionsManager(Dependencies dependencies)
    : _dependencies(std::move(dependencies)) {
    if (!_dependencies.environment) throw std::invalid_argument("SubscriptionsManager needs its environment");
}

// Dispose has to run here because the message bus is given a raw pointer to this object. By now
// the weak pointers in the other callbacks no longer lock.
SubscriptionsManager::~SubscriptionsManager() {
    Dispose();
}

// Returns a non-owning pointer to the category held by the player's look, or null when there is no
// player or no look. The result is looked up on each call because a look may be present at one
// call and absent at another.
SubscriptionsManager::VipCategoryObservable* SubscriptionsManager::LookCategory() const {
    // The player's look carries the category; without a look it is kept here.
    const auto& player = _dependencies.playerInfo;
    const auto& look = player ? player->TryCustomizationInfo() : nullptr;
    return look ? &look->VipCategory() : nullptr;
}

std::optional<SubscriptionsManager::VipCategory> SubscriptionsManager::CurrentVipCategory() const {
    const auto* look = LookCategory();
    return look ? look->Value() : _withoutPlayer.Value();
}

// Gives the observable that is current at the time of the call: the look's own, or the local one.
// A subscriber stays with the one it was given.
SubscriptionsManager::VipCategoryObservable& SubscriptionsManager::CurrentVipCategoryObservable() {
    auto* look = LookCategory();
    return look ? *look : _withoutPlayer;
}

// ---- life ----

Tasks::Task<void> SubscriptionsManager::Initialize() {
    // The flag is set before anything is subscribed or awaited, so a second call returns without
    // subscribing twice, and a Dispose during the first refresh still undoes the subscriptions.
    if (_initialized) co_return;
    _initialized = true;
    if (const auto& purchasing = _dependencies.purchasing) {
        // The callbacks hold a weak pointer so that a subscription does not keep this manager
        // alive. The object must already be owned by a shared_ptr, otherwise the weak pointer is
        // empty and the callbacks do nothing.
        const std::weak_ptr<SubscriptionsManager> weak = weak_from_this();
        _purchaseCompleted =
            purchasing->OnPurchaseCompleted.Subscribe([weak](Engine::StoreProductPtr product) {
                if (auto self = weak.lock()) self->OnPurchaseCompleted(product);
            });
        _purchaseFailed = purchasing->OnPurchaseFailed.Subscribe(
            [weak](Engine::StoreProductPtr product, Engine::PurchaseFailureReason) {
                if (auto self = weak.lock()) self->OnPurchaseFailed(product);
            });
    }
    if (auto* bus = _dependencies.environment->MessageBus()) bus->Subscribe(this);
    _unsubscribeSitePurchases = _dependencies.environment->SubscribePurchaseFromSite(
        [weak = weak_from_this()](const GameShared::PurchaseFromSiteMessage& message) {
            if (auto self = weak.lock()) self->OnPurchaseFromSiteMessage(message);
        });
    co_await RefreshAsync(std::chrono::milliseconds(0));
}

Tasks::Task<void> SubscriptionsManager::InitializeRewardController(
    std::shared_ptr<::Gameplay::Items::RewardController> rewardController) {
    _rewardController = rewardController;
    // Remembers that a controller was supplied, separately from the pointer, which can expire.
    // GiveReward uses this to tell "not yet there", when rewards are queued, from "gone", when
    // they are dropped.
    _hasRewardController = rewardController != nullptr;
    const auto self = shared_from_this();
    // The queue is moved out before the loop because GiveReward may append to it. With a null
    // controller, each waiting reward simply goes back into the queue, in the same order.
    auto awaited = std::move(_awaitedRewards);
    _awaitedRewards.clear();
    for (auto& [id, count] : awaited) co_await GiveReward(std::move(id), count);
}

// Does nothing unless Initialize has run, so repeated calls, including the one from the
// destructor, are harmless.
void SubscriptionsManager::Dispose() {
    if (!_initialized) return;
    _initialized = false;
    _purchaseCompleted.Unsubscribe();
    _purchaseFailed.Unsubscribe();
    if (auto* bus = _dependencies.environment->MessageBus()) bus->Unsubscribe(this);
    // The stored function is cleared before it is called, so it cannot run a second time.
    if (auto unsubscribe = std::exchange(_unsubscribeSitePurchases, nullptr)) unsubscribe();
}

// ---- the VIP refresh ----

Tasks::Task<void> SubscriptionsManager::RefreshAsync(std::chrono::milliseconds delay) {
    auto& environment = *_dependencies.environment;
    // A request that arrives while another refresh is running is dropped, not queued. The flag
    // stays set through the delay as well as the server call.
    if (!environment.IsGameplayRunning() || _lockUpdateSubscriptions) co_return;
    _lockUpdateSubscriptions = true;
    // Keeps the object alive across the awaits, since the flag is written after them.
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        bool stopped = false;
        if (delay >= std::chrono::milliseconds(1)) {
            const auto token = environment.LifetimeToken();
            co_await Tasks::Delay(delay, token);
            // When the lifetime ends during the delay, the server is not asked.
            stopped = token.IsCancellationRequested();
        }
        if (!stopped) co_await SynchronizeWithBackendActiveVip();
    } catch (...) {
        // The exception is held until the flag has been reset. Without that, one failed refresh
        // would block all later ones.
        failure = std::current_exception();
    }
    _lockUpdateSubscriptions = false;
    if (failure) std::rethrow_exception(failure);
}

void SubscriptionsManager::RefreshSubscriptions() {
    RefreshAsync(std::chrono::milliseconds(0)).Forget();
}

Tasks::Task<void> SubscriptionsManager::SynchronizeWithBackendActiveVip() {
    auto& environment = *_dependencies.environment;
    if (!environment.IsGameplayRunning() || !_dependencies.playerInfo) co_return;
    const auto self = shared_from_this();
    auto& player = *_dependencies.playerInfo;
    // Read before the server call, so the new total is compared with the count the player had when
    // the refresh began.
    const std::uint32_t old = player.VipDays();
    GameShared::Vip::Rpc::CheckVipResponse answer;
    try {
        answer = co_await environment.CheckVip();
    } catch (const GameShared::ExceptionWithCode& error) {
        // A NotAuthorized answer is passed over without a log entry. Exceptions of other types are
        // not caught here and reach RefreshAsync.
        if (error.Code != GameShared::RpcErrorCode::NotAuthorized)
            Engine::Debug::LogError(
                std::string("[SUBSCRIPTIONS] SynchronizeWithBackendActiveVip catch exception ") +
                error.what() + "\n" + Engine::StackTrace());
        co_return;
    }
    // Set before the day counts are compared, because the category can change while the total
    // stays the same.
    SetCurrentVip(answer.VipCategory);
    const std::uint32_t days = answer.GoldVipDays + answer.PlatinumVipDays;
    if (days == old) co_return;
    player.SetVipDays(days);
    // Whole weeks are compared, so a reward is due when the total passes a multiple of seven. From
    // 6 to 15 days gives 2 against 0, hence two weeks' fragments; from 8 to 13 gives 1 against 1,
    // hence none. A falling total grants nothing.
    if (days / 7 > old / 7) {
        std::uint32_t perWeek = 0;
        try {
            const auto& statics = _dependencies.statics;
            if (const auto vip = statics ? statics->Get<GameShared::Static::Core::VipStatic>() : nullptr)
                perWeek = vip->GloryFragmentsForWeekOfSubscription;
        } catch (const std::exception& error) {
            Engine::Debug::LogError(std::string("[SUBSCRIPTIONS] no VIP record: ") + error.what());
        }
        // Cannot wrap below zero, since the condition above guarantees the larger week count comes
        // first. If no VIP record was found, perWeek is 0 and GiveReward ignores the resulting
        // count.
        const auto weeks = days / 7 - old / 7;
        GiveReward(GloryFragmentsId, static_cast<std::int32_t>(perWeek * weeks)).Forget();
    }
}

// Returns false and changes nothing when gameplay is not running. Otherwise it updates three
// places together: the server's category used by PurchaseSubscription, the observable, and the
// cached entry under the player's own id.
bool SubscriptionsManager::SetCurrentVip(std::optional<VipCategory> vipCategory) {
    if (!_dependencies.environment->IsGameplayRunning()) return false;
    Engine::Debug::Log("[SUBSCRIPTIONS] SetCurrentVip: " + CategoryName(vipCategory));
    _backendCurrentVip = vipCategory;
    CurrentVipCategoryObservable().SetValue(vipCategory);
    _vipCategories[_dependencies.environment->RivuruvId()] = CurrentVipCategory();
    return true;
}

void SubscriptionsManager::OnMessage(const ::Core::WebSocketConnectedMessage&) {
    RefreshAsync(std::chrono::milliseconds(0)).Forget();
}

void SubscriptionsManager::OnMessage(const ::Core::ApplicationFocusMessage& message) {
    // Regaining focus and resuming from pause can both be reported for one return to the app. If
    // the first refresh is still waiting or running, the second request is dropped by the lock.
    if (message.hasFocus) RefreshAsync(FocusRefreshDelay).Forget();
}

void SubscriptionsManager::OnMessage(const ::Core::ApplicationPauseMessage& message) {
    if (!message.pauseStatus) RefreshAsync(FocusRefreshDelay).Forget();
}

// ---- purchases ----

void SubscriptionsManager::PurchaseSubscription(
    std::shared_ptr<const Configs::SubscriptionConfig> subscriptionConfig, const std::string& buttonId,
    const std::string& windowId) {
    if (!subscriptionConfig) return;
    const auto category = subscriptionConfig->VipCategory();
    Engine::Debug::Log("[SUBSCRIPTIONS] PurchaseSubscription " + CategoryName(category));
    // Decides by the category last received from the server. The same category does nothing, none
    // or a lower one starts a purchase, and a higher one shows an information popup. The
    // comparison relies on the numeric order of the enum.
    if (_backendCurrentVip == category) return;
    if (!_backendCurrentVip || *_backendCurrentVip < category) {
        const auto result = _dependencies.purchasing
                                ? _dependencies.purchasing->InitiatePurchase(subscriptionConfig)
                                : InitiateResult::Failed;
        // Both Done and Await count as a started purchase for analytics.
        if (result != InitiateResult::Failed && _dependencies.screens)
            _dependencies.screens->FireEvent(Services::Analytics::AnalyticEventId::SubscriptionPurchaseStart,
                                             {{AnaliticParameterId::PurchaseId, subscriptionConfig->Id()},
                                              {AnaliticParameterId::ButtonId, buttonId},
                                              {AnaliticParameterId::WindowId, windowId}});
        return;
    }
    if (_dependencies.screens)
        _dependencies.screens->ShowInfoPopup("purchases/shop_subscription_level_more_title",
                                             "purchases/shop_subscription_level_more_text",
                                             "purchases/shop_subscription_level_more_button", nullptr);
}

bool SubscriptionsManager::IsSubscriptionProduct(const Engine::StoreProductPtr& product) const {
    return product && _dependencies.moduleConfig &&
           _dependencies.moduleConfig->GetSubscriptionConfig(product->definitionId) != nullptr;
}

// The purchasing event is not limited to subscriptions, so other products are filtered out first.
// The pending purchase is confirmed before the refresh starts, without waiting for its outcome.
void SubscriptionsManager::OnPurchaseCompleted(const Engine::StoreProductPtr& product) {
    if (!IsSubscriptionProduct(product)) return;
    _dependencies.environment->ConfirmPendingPurchase(product->definitionId);
    RefreshAfterPurchase().Forget();
}

void SubscriptionsManager::OnPurchaseFailed(const Engine::StoreProductPtr& product) {
    if (IsSubscriptionProduct(product)) RefreshAfterPurchase().Forget();
}

Tasks::Task<void> SubscriptionsManager::RefreshAfterPurchase() {
    const auto self = shared_from_this();
    const auto& screens = _dependencies.screens;
    const auto loading =
        screens
            ? screens->ShowLoading("loading", ::Core::UI::IScreenOperations::LoadingBackground::Transparent)
            : nullptr;
    std::exception_ptr failure;
    try {
        co_await RefreshAsync(std::chrono::milliseconds(0));
    } catch (...) {
        // Held back so that the loading screen is hidden on failure too, then rethrown.
        failure = std::current_exception();
    }
    if (screens) screens->HideLoading(loading);
    if (failure) std::rethrow_exception(failure);
}

// ---- web-shop purchases and rewards ----

void SubscriptionsManager::OnPurchaseFromSiteMessage(const GameShared::PurchaseFromSiteMessage& message) {
    Engine::Debug::Log(
        Engine::Format("OnPurchaseFromSiteMessage {0} x {1}", message.ShopItemId.Str(), message.Quantity));
    // A quantity of zero or less shows no popup and grants nothing.
    if (message.Quantity < 1) return;
    if (_dependencies.screens)
        _dependencies.screens->ShowInfoPopup("purchases/purchase_site_success_title",
                                             "purchases/purchase_site_success_text",
                                             "purchases/purchase_site_success_button", nullptr);
    GiveRewardAsync(message.ShopItemId.Str(), message.Quantity).Forget();
}

Tasks::Task<void> SubscriptionsManager::GiveRewardAsync(std::string shopItemId, std::int32_t quantity) {
    const auto self = shared_from_this();
    const auto& statics = _dependencies.statics;
    if (!statics)
        throw std::out_of_range("No ShopItemStatic with id " + shopItemId + ": no static game data");
    const auto item = statics->Get<GameShared::Static::Core::ShopItemStatic>(shopItemId);
    // Each item's count is multiplied by the quantity bought: 2 units of an item holding 5 pieces
    // grant 10. The grants run one after another.
    for (const auto& pair : item->Reward.Items)
        co_await GiveReward(pair.Id.Str(), quantity * static_cast<std::int32_t>(pair.Count));
    // VIP days are not added locally; the new total is fetched from the server.
    if (item->GoldVipDays != 0 || item->PlatinumVipDays != 0) RefreshSubscriptions();
}

Tasks::Task<void> SubscriptionsManager::GiveReward(std::string id, std::int32_t count) {
    if (count <= 0) co_return;
    if (!_hasRewardController) {
        _awaitedRewards.emplace_back(std::move(id), count);
        co_return;
    }
    // A controller gone with the gameplay services grants nothing more.
    const auto rewards = _rewardController.lock();
    if (!rewards) co_return;
    co_await rewards->GiveReward(std::move(id), count, true);
}

// ---- other players and the offer popup ----

Tasks::Task<void> SubscriptionsManager::ShowVipOfferAsync(VipCategory category, const std::string& buttonId,
                                                          const std::string& windowId) {
    std::shared_ptr<const Configs::SubscriptionConfig> config;
    if (const auto& module = _dependencies.moduleConfig) config = module->GetSubscriptionConfig(category);
    // The popup's close callback holds a copy of the completion source that shares its state, so
    // closing the popup completes the task awaited below.
    Tasks::TaskCompletionSource<> closed;
    _dependencies.environment->ShowVipOfferPopup(shared_from_this(), std::move(config), buttonId, windowId,
                                                 [closed]() mutable { closed.TrySetResult(); });
    co_await closed.Task();
}

Tasks::Task<void> SubscriptionsManager::RequestVipCategories(std::vector<std::int64_t> rivuruvIds) {
    if (rivuruvIds.empty()) co_return;
    const auto self = shared_from_this();
    std::vector<std::optional<VipCategory>> categories;
    try {
        categories = co_await _dependencies.environment->GetVipCategories(rivuruvIds);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(std::string("RequestVipCategories catch exception ") + exception.what());
    }
    // A failed request leaves the list empty, so it ends here as well. Answers are matched to ids
    // by position, so with 3 ids and 2 answers nothing is stored, as the pairing would be unknown.
    if (categories.size() != rivuruvIds.size()) {
        Engine::Debug::LogError(
            Engine::Format("Incorrect VIP categories count vipCategories: {0} != rivuruvIds: {1}",
                           categories.size(), rivuruvIds.size()));
        co_return;
    }
    for (std::size_t i = 0; i < rivuruvIds.size(); ++i) _vipCategories[rivuruvIds[i]] = categories[i];
}

// An empty result means either that the id was never cached or that it was cached as having no
// VIP; callers cannot tell the two apart.
std::optional<SubscriptionsManager::VipCategory> SubscriptionsManager::GetVipCategory(
    std::int64_t rivuruvId) const {
    const auto found = _vipCategories.find(rivuruvId);
    return found == _vipCategories.end() ? std::nullopt : found->second;
}

// Changes the cached entry alone. The observable and the category used for purchases stay as they
// are, even for the player's own id.
void SubscriptionsManager::SetVipCategory(std::int64_t rivuruvId, std::optional<VipCategory> vipCategory) {
    _vipCategories[rivuruvId] = vipCategory;
}

}  // namespace Gameplay::Shop
