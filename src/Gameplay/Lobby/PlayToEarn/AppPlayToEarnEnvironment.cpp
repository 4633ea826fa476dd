/*
 * Connects the play-to-earn pages to the running app: account and reward data are read from the
 * managers on demand, and popups, toasts and web pages are opened through them. No manager is kept
 * between calls; the claim environment is the only state. Readers fall back to an empty, zero or
 * untranslated value when a manager is absent, whereas the popup and toast methods need the screen
 * manager. Pages opened by wallet address, by NFT id or for buying pass IsSecureAddress before the
 * network manager opens them.
 */
#include "Gameplay/Lobby/PlayToEarn/AppPlayToEarnEnvironment.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Clipboard.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/PlayToEarn/AppNftClaimEnvironment.h"
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnPopups.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Wallet/PromoExchangeLinks.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/LoginMethod.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/VipStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Localization/ILocalizationService.h"
#include "Services/Wallets/IWalletManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/NativeUtils.h"

namespace Gameplay::Lobby::PlayToEarn {

namespace {

using Meta::AccountManager::LoginMethod;

// Names the asker in IsSecureAddress's warning when one of the addresses below is refused.
constexpr const char* Who = "RivuruvPlayToEarnPopupViewModel";

// Null while the global configuration or its static data is absent; the two token getters turn
// that into 0.
std::shared_ptr<const GameShared::Static::Core::VipStatic> Vip() {
    auto global = Core::App::GlobalConfig();
    // The raw pointer is used only while the local global still holds the configuration.
    const auto* data = global ? global->StaticConfigs().get() : nullptr;
    return data ? data->Get<GameShared::Static::Core::VipStatic>() : nullptr;
}

// Callers name only the view; the model type is deduced from the argument and supplies the screen
// id through its ViewId.
template <class TView, class TModel>
void ShowPopup(std::shared_ptr<TModel> model) {
    Core::App::RequireUIManager()->ViewShow<TView, TModel>(TModel::ViewId, std::move(model));
}

}  // namespace

// The test is on the member because the parameter has been moved from. NftClaim() hands the
// pointer out and so never returns null.
AppPlayToEarnEnvironment::AppPlayToEarnEnvironment(std::shared_ptr<INftClaimEnvironment> nftClaim)
    : _nftClaim(std::move(nftClaim)) {
    if (!_nftClaim)
        throw std::invalid_argument("AppPlayToEarnEnvironment: the claim environment is required");
}

std::shared_ptr<Player::PlayerInfo> AppPlayToEarnEnvironment::PlayerInfo() const {
    return GameplayFlow::TryGameplayService<Player::PlayerInfo>();
}

// Only the WalletConnect login counts: a player signed in by another method alone is reported as
// not logged in here.
bool AppPlayToEarnEnvironment::IsLogined() const {
    auto authentication = Core::App::AuthenticationManager();
    return authentication && authentication->IsLogined(LoginMethod::WalletConnect);
}

// Without an authentication manager the handler is discarded and an empty subscription returned,
// so a caller that subscribes too early hears of no later change.
Engine::Subscription AppPlayToEarnEnvironment::SubscribeLoginStateChanged(std::function<void()> handler) {
    auto authentication = Core::App::AuthenticationManager();
    if (!authentication) return {};
    return authentication->OnLoginStateChanged.Subscribe(std::move(handler));
}

// Starts the linking and returns without waiting; the outcome is to be followed through
// SubscribeLoginStateChanged and IsLogined.
void AppPlayToEarnEnvironment::LinkWalletConnect() {
    auto authentication = Core::App::AuthenticationManager();
    if (!authentication) return;
    // The manager is passed as a parameter, not captured: parameters are moved into the coroutine
    // frame, while captures would stay in the lambda object, which is destroyed at the end of this
    // statement with the coroutine possibly still suspended.
    [](std::shared_ptr<Meta::Authentication::IAuthenticationManager> auth) -> Tasks::Task<void> {
        // Nobody awaits the forgotten task, so a failure has to be caught and logged inside it.
        try {
            co_await auth->LinkLoginMethod(LoginMethod::WalletConnect, Core::App::AppCancelationToken());
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("RivuruvWalletPopupViewModel LinkLoginMethod failed: ") +
                                    e.what());
        }
    }(std::move(authentication))
                                                                                  .Forget();
}

// An account without a linked wallet gives an empty string, so callers test for emptiness and not
// for an optional.
std::string AppPlayToEarnEnvironment::WalletAddress() const {
    return Meta::AccountManager::AccountPrefsManager::WalletAddress().value_or("");
}

std::string AppPlayToEarnEnvironment::NftId() const {
    return Meta::AccountManager::AccountPrefsManager::NftID();
}

// A result of 0 can mean that the VIP data is not loaded, not only that the configured amount is
// zero.
float AppPlayToEarnEnvironment::TokensForFreeGold() const {
    const auto vip = Vip();
    return vip ? vip->TokensForFreeGold : 0.0f;
}

float AppPlayToEarnEnvironment::TokensForFreePlatinum() const {
    const auto vip = Vip();
    return vip ? vip->TokensForFreePlatinum : 0.0f;
}

// The list is empty without a wallet manager or without its transactions service, the same answer
// as for no rewards. The local wallet pointer keeps the manager alive while its service is read.
std::vector<Services::Wallets::ZylRewardTransactionPtr> AppPlayToEarnEnvironment::AvailableRewards() const {
    auto wallet = Core::App::WalletManager();
    auto* service = wallet ? wallet->TransactionsService() : nullptr;
    return service ? service->AvailableRewards() : std::vector<Services::Wallets::ZylRewardTransactionPtr>{};
}

// Falls back to the term itself, so a missing translation shows its key, for example
// "account/wallet_share_title", and not a blank.
std::string AppPlayToEarnEnvironment::Translate(const std::string& term) const {
    auto localization = Core::App::LocalizationService();
    return localization ? localization->GetTranslation(term).value_or(term) : term;
}

std::string AppPlayToEarnEnvironment::CopiedText() const {
    return ::UI::UIElements::Popups::ToastPopupViewModel::CopiedLocalization();
}

void AppPlayToEarnEnvironment::CopyToClipboard(const std::string& text) {
    Engine::Clipboard::SetText(text);
}

void AppPlayToEarnEnvironment::ShowToast(const std::string& text, float seconds) {
    Core::App::RequireUIManager()->ViewToast(
        std::make_shared<::UI::UIElements::Popups::ToastPopupViewModel>(text, seconds), false);
}

void AppPlayToEarnEnvironment::Share(const std::string& title, const std::string& text) {
    Utils::NativeUtils::Share(title, text);
}

// The formatted address serves only the https check; the network manager gets the wallet and opens
// the page from it. Without the configuration there is nothing to check, so nothing opens.
void AppPlayToEarnEnvironment::OpenBlockchainURL(const std::string& wallet) {
    auto network = Core::App::GameNetwork();
    auto global = Core::App::GlobalConfig();
    if (!network || !global) return;
    if (IsSecureAddress(Engine::Format(global->ClientConfigUrls().BlockchainWallet, wallet), Who))
        network->OpenBlockchainURL(wallet);
}

std::string AppPlayToEarnEnvironment::GetNftEarnURL(const std::string& nftId) const {
    auto network = Core::App::GameNetwork();
    return network ? network->GetNftEarnURL(nftId) : std::string();
}

// An absent network gives no page and no warning; a refused address gives a warning from
// IsSecureAddress.
void AppPlayToEarnEnvironment::OpenNftEarnURL(const std::string& nftId) {
    auto network = Core::App::GameNetwork();
    if (network && IsSecureAddress(network->GetNftEarnURL(nftId), Who)) network->OpenNftEarnURL(nftId);
}

void AppPlayToEarnEnvironment::OpenBuyNftEarnURL() {
    auto network = Core::App::GameNetwork();
    auto global = Core::App::GlobalConfig();
    if (network && global && IsSecureAddress(global->ClientConfigUrls().BuyNftEarn, Who))
        network->OpenBuyNftEarnURL();
}

// The Wallet:: qualifier is needed: an unqualified call would find this one-argument member
// instead of the wallet function.
void AppPlayToEarnEnvironment::OpenConfiguredUrl(const std::string& field) {
    Wallet::OpenConfiguredUrl(field, "RivuruvWalletPopupViewModel");
}

void AppPlayToEarnEnvironment::ShowWalletFAQ(std::shared_ptr<RivuruvWalletFAQPopupViewModel> model) {
    ShowPopup<RivuruvWalletFAQPopupView>(std::move(model));
}

void AppPlayToEarnEnvironment::ShowWalletQR(std::shared_ptr<RivuruvWalletQRPopupViewModel> model) {
    ShowPopup<RivuruvWalletQRPopupView>(std::move(model));
}

void AppPlayToEarnEnvironment::ShowNftEarnCreated(
    std::shared_ptr<RivuruvNftEarnCreatedPopupViewModel> model) {
    ShowPopup<RivuruvNftEarnCreatedPopupView>(std::move(model));
}

void AppPlayToEarnEnvironment::ShowNftEarnGuest(std::shared_ptr<RivuruvNftEarnGuestPopupViewModel> model) {
    ShowPopup<RivuruvNftEarnGuestPopupView>(std::move(model));
}

// The texts are passed on as given, so the caller translates them first. The arguments after the
// button text are positional, and several neighbours are plain booleans, so their order needs care
// when the popup's constructor changes.
void AppPlayToEarnEnvironment::ShowInfo(const std::string& title, const std::string& text,
                                        const std::string& button) {
    using ::UI::UIElements::Popups::InfoPopupView;
    using ::UI::UIElements::Popups::InfoPopupViewModel;
    Core::App::RequireUIManager()->ViewShow<InfoPopupView, InfoPopupViewModel>(
        "InfoPopup", std::make_shared<InfoPopupViewModel>(title, text, nullptr, button,
                                                          ::UI::UIElements::PopupHeaderIconType::Info, false,
                                                          false, false, 1530, true));
}

void AppPlayToEarnEnvironment::CleanAssets() {
    Core::Data::AssetsManager::AssetsManager::Clean();
}

}  // namespace Gameplay::Lobby::PlayToEarn
