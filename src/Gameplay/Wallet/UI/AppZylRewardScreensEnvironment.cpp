/*
 * Answers the reward screens' questions and carries out their requests by looking up the running
 * app's services on each call, keeping nothing in between. Reads fall back to a neutral value,
 * such as zero, an empty list or null, when configuration or assets are absent. Claims and taps go
 * through one helper that insists on a wallet with a reward service and throws otherwise. Popups
 * are built here and shown through the app's UI manager.
 */
#include "Gameplay/Wallet/UI/AppZylRewardScreensEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Wallet/PromoExchangeLinks.h"
#include "Gameplay/Wallet/UI/ZylRewardPopups.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Network/GameShared/Static/Core/VipStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Wallets/IWalletManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Wallet::UI {

namespace {

// Null when the global configuration, its static data or the entry itself is absent, so callers
// test one pointer instead of three. The raw pointer stays inside this function.
std::shared_ptr<const GameShared::Static::Core::VipStatic> Vip() {
    auto global = Core::App::GlobalConfig();
    const auto* data = global ? global->StaticConfigs().get() : nullptr;
    return data ? data->Get<GameShared::Static::Core::VipStatic>() : nullptr;
}

// The reference does not keep the wallet manager alive once this returns, so callers use it in the
// same statement and must not store it.
Services::Wallets::ITransactionsService& Transactions() {
    auto wallet = Core::App::RequireWalletManager();
    auto* service = wallet->TransactionsService();
    if (!service) throw std::logic_error("AppZylRewardScreensEnvironment: the wallet has no reward service");
    return *service;
}

}  // namespace

std::string AppZylRewardScreensEnvironment::WalletAddress() const {
    return Meta::AccountManager::AccountPrefsManager::WalletAddress().value_or("");
}

bool AppZylRewardScreensEnvironment::HasBlood(std::uint32_t amount) const {
    auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    // Without a play session only a zero amount counts as held: HasBlood(0) is true and
    // HasBlood(5) is false.
    if (!player) return amount == 0;
    // The inventory takes a signed count, so the amount must not exceed 2147483647.
    return player->Inventory().ContainsItem("currency_blooddrop", static_cast<std::int32_t>(amount));
}

// A result of 0 can mean either a configured zero or absent static data; the caller cannot tell
// them apart.
float AppZylRewardScreensEnvironment::TokensForFreeGold() const {
    const auto vip = Vip();
    return vip ? vip->TokensForFreeGold : 0.0f;
}

float AppZylRewardScreensEnvironment::TokensForFreePlatinum() const {
    const auto vip = Vip();
    return vip ? vip->TokensForFreePlatinum : 0.0f;
}

// Returns a copy, so the caller's list does not depend on how long the configuration object lives.
std::vector<Services::Wallets::ZylRewardTransactionConfig> AppZylRewardScreensEnvironment::RewardConfigs()
    const {
    auto global = Core::App::GlobalConfig();
    auto config = global ? global->GetConfigOfType<Services::Wallets::WalletModuleConfig>() : nullptr;
    return config ? config->ZylRewardTransactionConfigs
                  : std::vector<Services::Wallets::ZylRewardTransactionConfig>{};
}

std::shared_ptr<Engine::Sprite> AppZylRewardScreensEnvironment::GetSprite(const std::string& id) const {
    auto assets = Core::App::AssetsManager();
    if (!assets || id.empty()) return nullptr;
    try {
        const auto* sprite = assets->GetSprite(id);
        // The lookup goes by the sprite's own name when it has one. If id "a" leads to a sprite
        // named "b", "b" is looked up; with no sprite or a nameless one, "a" is.
        return Items::View::NamedSprite(sprite && !sprite->Name().empty() ? sprite->Name() : id);
    } catch (const std::invalid_argument&) {
        // Only invalid_argument is turned into null; any other exception passes on to the caller.
        return nullptr;
    }
}

void AppZylRewardScreensEnvironment::ClickOnReward(
    const Services::Wallets::ZylRewardTransactionPtr& transaction) {
    Transactions().ClickOnReward(transaction);
}

Tasks::Task<bool> AppZylRewardScreensEnvironment::TakeReward(GameShared::Nft::Data::ZylReward kind,
                                                             std::optional<std::int64_t> mexcId,
                                                             std::optional<std::int64_t> gateId,
                                                             std::optional<std::int32_t> repeatableIndex) {
    // This is a plain call, not a coroutine, so a missing reward service throws here, before the
    // caller has a task. No overlay is shown; the caller passes the task to WhileLoading for that.
    return Transactions().TakeReward(kind, mexcId, gateId, repeatableIndex);
}

// Takes over the task, which is why it is moved on. The leading :: in the type name is needed
// because a plain UI would find this file's own Gameplay::Wallet::UI namespace first.
Tasks::Task<bool> AppZylRewardScreensEnvironment::WhileLoading(Tasks::Task<bool> claim) {
    return Utils::Extensions::ShowLoadingWhileExecuting(
        std::move(claim), "loading", ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent);
}

void AppZylRewardScreensEnvironment::ShowNoCurrencyDialog(std::function<void()> onYes) {
    using ::UI::UIElements::Popups::DialogPopupView;
    using ::UI::UIElements::Popups::DialogPopupViewModel;
    auto model = std::make_shared<DialogPopupViewModel>(
        DialogPopupViewModel::NoCurrencyTexts, nullptr, nullptr,
        [onYes = std::move(onYes)] {
            // Calling an empty std::function throws, so a caller may pass none and the yes button
            // then does nothing more here.
            if (onYes) onYes();
        },
        true, true, ::UI::UIElements::PopupHeaderIconType::Blood, false, false, false, false);
    Core::App::RequireUIManager()->ViewShow<DialogPopupView, DialogPopupViewModel>("GenericDialog",
                                                                                   std::move(model));
}

// The request is moved only in the branch that returns, so the error message below can still read
// its button and window ids.
void AppZylRewardScreensEnvironment::ShowStore(Shop::ShopWindowRequest request) {
    if (auto purchasing = GameplayFlow::TryGameplayService<Shop::PurchasingManager>()) {
        purchasing->OpenShop(std::move(request));
        return;
    }
    Engine::Debug::LogError("AppZylRewardScreensEnvironment no purchasing manager for the shop (" +
                            request.buttonId + ", " + request.windowId + ")");
}

void AppZylRewardScreensEnvironment::ShowMessage(const std::string& key) {
    using ::UI::UIElements::Popups::MessagePopupView;
    using ::UI::UIElements::Popups::MessagePopupViewModel;
    Core::App::RequireUIManager()->ViewShow<MessagePopupView, MessagePopupViewModel>(
        "GenericPopup", std::make_shared<MessagePopupViewModel>(key, nullptr, "", false, false));
}

// The caller supplies the model and may keep its own shared pointer to it, for example to read
// from it while the popup is up.
void AppZylRewardScreensEnvironment::ShowMexcIdInput(
    std::shared_ptr<ZylRewardMexcIdInputPopupViewModel> model) {
    Core::App::RequireUIManager()
        ->ViewShow<ZylRewardMexcIdInputPopupView, ZylRewardMexcIdInputPopupViewModel>(
            ZylRewardMexcIdInputPopupViewModel::ViewId, std::move(model));
}

// Each call builds a new model, so no state carries over from an earlier showing.
void AppZylRewardScreensEnvironment::ShowMexcTutorial() {
    Core::App::RequireUIManager()
        ->ViewShow<ZylRewardMexcTutorialPopupView, ZylRewardMexcTutorialPopupViewModel>(
            ZylRewardMexcTutorialPopupViewModel::ViewId,
            std::make_shared<ZylRewardMexcTutorialPopupViewModel>());
}

// Goes straight to the link helper with a fixed reward kind, not through ClickOnReward, so it does
// not need the wallet's reward service.
void AppZylRewardScreensEnvironment::OpenExchangeRegistration() {
    OpenPromoExchangeLink(GameShared::Nft::Data::ZylReward::RegisterMexc);
}

}  // namespace Gameplay::Wallet::UI
