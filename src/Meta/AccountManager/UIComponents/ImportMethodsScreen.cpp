/*
 * Turns button clicks into the screen's events, leaving the import itself to the subscribers.
 * Showing the screen builds a table of button and action pairs and attaches it; hiding it detaches
 * the same table. Wallet and social buttons share one event per group, with the service or method
 * as its argument.
 */
#include "Meta/AccountManager/UIComponents/ImportMethodsScreen.h"

#include <utility>

#include "Meta/Authentication/IAuthenticationManager.h"

namespace Meta::AccountManager::UIComponents {

using Services::Wallets::WalletService;

// The two groups are exclusive: false shows the social elements and hides the wallet ones, true
// does the reverse. Unset references are skipped.
void ImportMethodsScreen::SetImportMethods(bool importWalletsOnly) {
    for (const auto& element : socialImportElements)
        if (auto* object = element.Get()) object->SetActive(!importWalletsOnly);
    for (const auto& element : walletImportElements)
        if (auto* object = element.Get()) object->SetActive(importWalletsOnly);
    if (auto* title = titleText.Get()) title->SetTerm(importWalletsOnly ? WalletTitle : AllMethodsTitle);
    if (auto* description = descriptionText.Get())
        description->SetTerm(importWalletsOnly ? WalletDescription : AllMethodsDescription);
}

// Each call creates new actions, so the result has to be kept for as long as its listeners are
// attached. A new button needs only a row here to be both attached and detached.
std::vector<ImportMethodsScreen::Binding> ImportMethodsScreen::Bindings() {
    auto wallet = [this](WalletService service) {
        return [this, service] { OnImportWallet.Invoke(service); };
    };
    auto social = [this](LoginMethod method) { return [this, method] { OnLoginMethod.Invoke(method); }; };
    return {
        {backButton, Engine::Action<>([this] { BackButtonClicked(); })},
        {guestButton, Engine::Action<>([this] { GuestButtonClicked(); })},
        {walletConnectButton, Engine::Action<>(wallet(WalletService::WalletConnect))},
        {metamaskButton, Engine::Action<>(wallet(WalletService::Metamask))},
        {trustButton, Engine::Action<>(wallet(WalletService::TrustWallet))},
        {bybitButton, Engine::Action<>(wallet(WalletService::Bybit))},
        {okxButton, Engine::Action<>(wallet(WalletService::OKX))},
        {gateIOButton, Engine::Action<>(wallet(WalletService::GateIO))},
        {binanceButton, Engine::Action<>(wallet(WalletService::Binance))},
        {appleButton, Engine::Action<>(social(LoginMethod::SocialApple))},
        {facebookButton, Engine::Action<>(social(LoginMethod::SocialFacebook))},
        {googleButton, Engine::Action<>(social(LoginMethod::SocialGoogle))},
        {walletIdButton, Engine::Action<>([this] { WalletIdButtonClicked(); })},
    };
}

void ImportMethodsScreen::OnShow() {
    // Undoes DisableLeaveButtons from an earlier visit; otherwise a screen shown again could not
    // be left by these buttons.
    if (auto* back = backButton.Get()) back->SetInteractable(true);
    if (auto* guest = guestButton.Get()) guest->SetInteractable(true);
    // Kept so that OnHide removes the very actions added here. Another show without a hide between
    // would overwrite the list while the old listeners stay attached.
    _bound = Bindings();
    for (auto& binding : _bound)
        if (auto* button = binding.button.Get()) button->OnClick().AddListener(binding.action);
    if (auto* apple = appleButton.Get()) apple->GetGameObject()->SetActive(false);
    if (_authentication) {
        const std::pair<Engine::Button*, LoginMethod> socials[] = {
            {facebookButton.Get(), LoginMethod::SocialFacebook},
            {googleButton.Get(), LoginMethod::SocialGoogle}};
        // Availability is read once per show, so a later change appears only the next time the
        // screen is shown.
        for (const auto& [button, method] : socials)
            if (button != nullptr) button->SetInteractable(_authentication->IsLoginAvailable(method));
    }
}

void ImportMethodsScreen::OnHide() {
    for (auto& binding : _bound)
        if (auto* button = binding.button.Get()) button->OnClick().RemoveListener(binding.action);
    _bound.clear();
}

void ImportMethodsScreen::DisableLeaveButtons() {
    if (auto* back = backButton.Get()) back->SetInteractable(false);
    if (auto* guest = guestButton.Get()) guest->SetInteractable(false);
}

void ImportMethodsScreen::BackButtonClicked() {
    // Disabled before the event is raised, so a second click cannot leave twice while subscribers
    // are still closing the screen.
    DisableLeaveButtons();
    OnReturn.Invoke();
}

void ImportMethodsScreen::WalletIdButtonClicked() {
    OnPlayByWalletId.Invoke();
}

void ImportMethodsScreen::GuestButtonClicked() {
    DisableLeaveButtons();
    OnPlayAsGuest.Invoke();
}

}  // namespace Meta::AccountManager::UIComponents
