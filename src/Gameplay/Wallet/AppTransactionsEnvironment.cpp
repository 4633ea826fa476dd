/*
 * Connects the token reward transactions to the running app: it reads configuration, statics,
 * progress and clocks, opens popups, sends claims to the server and changes the player's items and
 * balance. Each call fetches the manager or session service it needs and keeps nothing afterwards.
 * Queries answer with defaults when their source is absent, while popups and claims go through the
 * Require accessors. Work that nobody awaits runs as a forgotten task that logs its own standard
 * exceptions, and the awaited calls pass failures on to their caller.
 */
#include "Gameplay/Wallet/AppTransactionsEnvironment.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/UI/PurchasePopups.h"
#include "Gameplay/Wallet/PromoExchangeLinks.h"
#include "Gameplay/Wallet/UI/AppZylRewardScreensEnvironment.h"
#include "Gameplay/Wallet/UI/ZylRewardPopups.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/LoginMethod.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/Nft/Message/ZylTransferFinishedMessage.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Core/VipStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Wallets/IWalletManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Wallet {

namespace {

using GameShared::Nft::Data::ZylReward;
// GiveBlood and RemoveBlood share this item id, so a reward and a claim price act on the same
// inventory item.
constexpr const char* Blood = "currency_blooddrop";

// A reward's later items are ignored: counts of 50 and 20 give 50. An empty reward gives 0 instead
// of reading a front element that does not exist.
std::uint32_t FirstCount(const GameShared::Config::RewardConfig& reward) {
    return reward.Items.empty() ? 0u : reward.Items.front().Count;
}

}  // namespace

std::vector<ZylRewardTransactionConfig> AppTransactionsEnvironment::RewardConfigs() const {
    auto global = Core::App::GlobalConfig();
    auto config = global ? global->GetConfigOfType<Services::Wallets::WalletModuleConfig>() : nullptr;
    // A client configured without the wallet module offers no token rewards.
    return config ? config->ZylRewardTransactionConfigs : std::vector<ZylRewardTransactionConfig>{};
}

GameShared::Static::Core::WalletConfig AppTransactionsEnvironment::WalletConfig() const {
    return Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "TransactionsService", "wallet", [](auto& config) { return config.ClientConfigWallet(); });
}

// The two static tables are read independently, so a missing one leaves just its own fields at
// zero. Without VipStatic, for example, BloodForZylRepeatable stays 0 and the price computed for a
// repeatable claim is 0 as well.
ZylRewardStatics AppTransactionsEnvironment::Statics() const {
    ZylRewardStatics statics;
    auto global = Core::App::GlobalConfig();
    const auto* data = global ? global->StaticConfigs().get() : nullptr;
    if (!data) return statics;
    if (const auto common = data->Get<GameShared::Static::Core::CommonStatic>()) {
        statics.ZylForFirstLevel = common->ZylForFirstLevel;
        statics.BloodPriceForZylFirstLevel = common->BloodPriceForZylFirstLevel;
        statics.BloodForMexc = FirstCount(common->RewardForMexc);
        statics.BloodForGate = FirstCount(common->RewardForGate);
        statics.ZylRewardExpireTime = common->ZylRewardExpireTime;
    }
    if (const auto vip = data->Get<GameShared::Static::Core::VipStatic>())
        statics.BloodForZylRepeatable = vip->BloodForZylRepeatable;
    return statics;
}

std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> AppTransactionsEnvironment::Progress()
    const {
    return Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
}

std::optional<std::vector<ZylReward>> AppTransactionsEnvironment::ZylRewardsReceivedOnWallet() const {
    return Meta::AccountManager::AccountPrefsManager::ZylRewardsReceivedOnWallet();
}

Wire::DateTime AppTransactionsEnvironment::ServerTime() const {
    auto network = Core::App::NetworkManager();
    if (network) return network->ServerTime().CurrentServerTime();
    // Without a network manager the device clock stands in, cast to the precision of the wire
    // type, so expiry checks still get a time to compare with.
    return std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
}

// This is the plain device clock, meant for measuring intervals such as the pause between rate
// requests. Deadlines that come from server records are compared with ServerTime instead.
std::chrono::system_clock::time_point AppTransactionsEnvironment::LocalNow() const {
    return std::chrono::system_clock::now();
}

bool AppTransactionsEnvironment::IsWalletSynchronized() const {
    auto wallet = Core::App::WalletManager();
    // A missing wallet manager counts as not synchronized, which makes
    // TransactionsService::IsRewardAvailable refuse every reward.
    return wallet && wallet->IsWalletSynchronized();
}

std::int32_t AppTransactionsEnvironment::SectId() const {
    auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    // The conditional yields a temporary pointer, and binding it to a const reference keeps it
    // alive until the function returns.
    const auto& customization = player ? player->TryCustomizationInfo() : nullptr;
    // 0 stands for no player as well as no customization. TransactionsService::IsRewardAvailable
    // withholds the first-level reward at 0.
    return customization ? customization->SectId() : 0;
}

bool AppTransactionsEnvironment::IsLoggedInWithWalletConnect() const {
    auto authentication = Core::App::AuthenticationManager();
    return authentication && authentication->IsLogined(Meta::AccountManager::LoginMethod::WalletConnect);
}

void AppTransactionsEnvironment::LinkWalletConnectLogin() {
    auto authentication = Core::App::AuthenticationManager();
    if (!authentication) return;
    // The manager is passed as a parameter and not captured. A coroutine keeps its parameters in
    // its own frame, whereas captures belong to the temporary lambda, which is gone once this
    // statement ends while the task may still be waiting.
    [](std::shared_ptr<Meta::Authentication::IAuthenticationManager> auth) -> Tasks::Task<void> {
        try {
            co_await auth->LinkLoginMethod(Meta::AccountManager::LoginMethod::WalletConnect,
                                           Core::App::AppCancelationToken());
        } catch (const std::exception& e) {
            // Nobody awaits this task, so the log line is the one place where a failed link shows
            // up.
            Engine::Debug::LogError(std::string("TransactionsService LinkLoginMethod failed: ") + e.what());
        }
    }(std::move(authentication))
                                                                                  .Forget();
}

void AppTransactionsEnvironment::ShowWalletPopup(const ZylRewardWalletPopupRequest& request) {
    using UI::ZylRewardWalletPopupView;
    using UI::ZylRewardWalletPopupViewModel;
    // Every opening creates a new view model with its own screens environment, filled from the
    // request. Nothing typed or chosen in an earlier popup is carried over through them.
    Core::App::RequireUIManager()->ViewShow<ZylRewardWalletPopupView, ZylRewardWalletPopupViewModel>(
        ZylRewardWalletPopupViewModel::ViewId,
        std::make_shared<ZylRewardWalletPopupViewModel>(
            std::make_shared<UI::AppZylRewardScreensEnvironment>(), request.kind, std::nullopt, std::nullopt,
            request.zylAmount, static_cast<std::int32_t>(request.bloodPriceForClaim),
            request.repeatableIndex));
}

void AppTransactionsEnvironment::ShowMexcPopup() {
    using UI::ZylRewardMexcPopupView;
    using UI::ZylRewardMexcPopupViewModel;
    // The view model takes no amount or price here, unlike the wallet popup.
    Core::App::RequireUIManager()->ViewShow<ZylRewardMexcPopupView, ZylRewardMexcPopupViewModel>(
        ZylRewardMexcPopupViewModel::ViewId, std::make_shared<ZylRewardMexcPopupViewModel>(
                                                 std::make_shared<UI::AppZylRewardScreensEnvironment>()));
}

void AppTransactionsEnvironment::ShowMessage(const std::string& key) {
    using ::UI::UIElements::Popups::MessagePopupView;
    using ::UI::UIElements::Popups::MessagePopupViewModel;
    Core::App::RequireUIManager()->ViewShow<MessagePopupView, MessagePopupViewModel>(
        "GenericPopup", std::make_shared<MessagePopupViewModel>(key, nullptr, "", false, false));
}

void AppTransactionsEnvironment::HidePromoExchangePopup() {
    using Shop::UI::InAppPromoExchangePopupView;
    using Shop::UI::InAppPromoExchangePopupViewModel;
    Core::App::RequireUIManager()->ViewHide<InAppPromoExchangePopupView, InAppPromoExchangePopupViewModel>(
        InAppPromoExchangePopupView::ScreenId);
}

void AppTransactionsEnvironment::ShowToast(const std::string& itemName, double amount, double seconds) {
    Core::App::RequireUIManager()->ViewToast(std::make_shared<::UI::UIElements::Popups::ToastPopupViewModel>(
                                                 itemName, amount, static_cast<float>(seconds)),
                                             false);
}

// The local network pointer lives in the coroutine frame and so stays valid across the wait. A
// refusal by the server leaves as an exception, from which TransactionsService::TakeReward reads
// the error code.
Tasks::Task<void> AppTransactionsEnvironment::TakeZylReward(ZylReward kind,
                                                            std::optional<std::int64_t> mexcId,
                                                            std::optional<std::int64_t> gateId,
                                                            std::optional<std::int32_t> repeatableIndex) {
    auto network = Core::App::RequireGameNetwork();
    co_await network->TakeZylReward(kind, mexcId, gateId, repeatableIndex);
}

Tasks::Task<double> AppTransactionsEnvironment::GetZylRate() {
    auto network = Core::App::RequireGameNetwork();
    co_return co_await network->GetZylRate();
}

Tasks::Task<void> AppTransactionsEnvironment::RefreshPlayerProgress() {
    // The inner task is returned as it is, without a coroutine of its own, so a failed fetch
    // reaches whoever awaits it.
    return Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

// Reports the click and opens the link without waiting for the server's answer, so a failed report
// is logged and does not keep the page from opening. The report names Gate whatever kind is; kind
// just selects the promo whose link is opened.
void AppTransactionsEnvironment::FollowExchangeLink(ZylReward kind) {
    auto network = Core::App::RequireGameNetwork();
    [](std::shared_ptr<Meta::NetworkManager::GameNetworkManager> game) -> Tasks::Task<void> {
        try {
            co_await game->ClickOnSocialNetwork(GameShared::User::Data::SocialNetworkType::Gate);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("TransactionsService ClickOnSocialNetwork failed: ") +
                                    e.what());
        }
    }(network)
                                                                              .Forget();

    OpenPromoExchangeLink(kind);
}

std::function<void()> AppTransactionsEnvironment::SubscribeZylTransferFinished(
    std::function<void(double)> handler) {
    auto network = Core::App::NetworkManager();
    // The caller gets a callable that does nothing, so it can invoke the result without testing
    // for a missing network manager.
    if (!network) return [] {};
    auto& messages = network->NetworkMessageManager();
    // The id identifies this one handler. The returned function needs it to remove this
    // subscription and leave others for the same message in place.
    const auto id = messages.SubscribeOnMessageReceive<GameShared::ZylTransferFinishedMessage>(
        GameShared::MessageId::ZylTransferFinishedMessage,
        [handler = std::move(handler)](const GameShared::ZylTransferFinishedMessage& message) {
            handler(message.Amount);
        });
    // A weak pointer keeps the stored unsubscription from prolonging the network manager's life.
    // If the manager is gone by the time it is called, there is nothing left to unsubscribe from
    // and the call does nothing.
    std::weak_ptr<Meta::NetworkManager::NetworkManager> weak = network;
    return [weak, id] {
        if (auto live = weak.lock())
            live->NetworkMessageManager()
                .UnsubscribeFromMessageReceive<GameShared::ZylTransferFinishedMessage>(
                    GameShared::MessageId::ZylTransferFinishedMessage, id);
    };
}

void AppTransactionsEnvironment::SetPromoExchangeProductState(ZylReward kind, bool done) {
    // The purchasing manager exists per play session. Outside one the change is dropped, and a
    // later SyncPromoExchangeProductsState is the call that brings the shop up to date.
    if (auto shop = GameplayFlow::TryGameplayService<Shop::PurchasingManager>())
        shop->SetPromoExchangeProductState(kind, done);
}

void AppTransactionsEnvironment::SyncPromoExchangeProductsState() {
    if (auto shop = GameplayFlow::TryGameplayService<Shop::PurchasingManager>())
        shop->SyncPromoExchangeProductsState();
}

// Starts the grant and returns before it has finished, so a caller must not count on the items
// being in the inventory yet. Without a reward controller nothing is given, and a failed grant is
// logged without reaching the caller.
void AppTransactionsEnvironment::GiveBlood(std::uint32_t amount) {
    auto rewards = GameplayFlow::TryGameplayService<Items::RewardController>();
    if (!rewards) return;
    [](std::shared_ptr<Items::RewardController> controller, std::int32_t count) -> Tasks::Task<void> {
        try {
            co_await controller->GiveReward(Blood, count, true);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("TransactionsService GiveReward failed: ") + e.what());
        }
    }(std::move(rewards), static_cast<std::int32_t>(amount))
                                                                                       .Forget();
}

// Runs to its end before returning and throws without a player, in contrast to GiveBlood.
// TransactionsService::TakeReward relies on this: an exception here stops the claim before a
// request is sent.
void AppTransactionsEnvironment::RemoveBlood(std::uint32_t amount) {
    auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    if (!player) throw std::logic_error("TransactionsService: there is no player inventory");
    player->Inventory().RemoveItem(Blood, static_cast<std::int32_t>(amount));
}

// Adds to the balance held on the client: 10 with an amount of 2.5 becomes 12.5. Nothing is sent
// to the server, and without a player the amount is not added.
void AppTransactionsEnvironment::AddZylTokens(double amount) {
    if (auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>())
        player->ZylTokens.SetValue(player->ZylTokens.Value() + amount);
}

}  // namespace Gameplay::Wallet
