#pragma once

// The choice of import methods ("ImportMethodsScreen"): the social sign-ins, the external wallets, play as
// guest, a wallet of one's own ("wallet id") and back. With wallets only, the social group is hidden and the
// wallet title is shown. The Apple button is never shown. Main thread.

#include <memory>
#include <utility>
#include <vector>

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Meta/AccountManager/LoginMethod.h"
#include "Services/Wallets/WalletService.h"

namespace Meta::Authentication {
class IAuthenticationManager;
}

namespace Meta::AccountManager::UIComponents {

class ImportMethodsScreen : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    static constexpr const char* ScreenId = "ImportMethodsScreen";
    static constexpr const char* AllMethodsTitle = "account/dialog_login_import_title";
    static constexpr const char* AllMethodsDescription = "account/dialog_login_import_text";
    static constexpr const char* WalletTitle = "account/dialog_login_import_wallet_title";
    static constexpr const char* WalletDescription = "account/dialog_login_import_wallet_text";

    Engine::Event<> OnReturn;
    Engine::Event<> OnPlayAsGuest;
    Engine::Event<Services::Wallets::WalletService> OnImportWallet;
    Engine::Event<LoginMethod> OnLoginMethod;
    // The player holds a wallet of their own (a private key or a recovery phrase) to play with.
    Engine::Event<> OnPlayByWalletId;

    // Editor data; the back button is optional.
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Button> guestButton;
    Engine::Ref<Engine::Button> appleButton;
    Engine::Ref<Engine::Button> facebookButton;
    Engine::Ref<Engine::Button> googleButton;
    Engine::Ref<Engine::Button> walletConnectButton;
    Engine::Ref<Engine::Button> metamaskButton;
    Engine::Ref<Engine::Button> trustButton;
    Engine::Ref<Engine::Button> bybitButton;
    Engine::Ref<Engine::Button> okxButton;
    Engine::Ref<Engine::Button> gateIOButton;
    Engine::Ref<Engine::Button> binanceButton;
    Engine::Ref<Engine::Button> walletIdButton;
    Engine::Ref<Engine::Localize> titleText;
    Engine::Ref<Engine::Localize> descriptionText;
    std::vector<Engine::Ref<Engine::GameObject>> socialImportElements;
    std::vector<Engine::Ref<Engine::GameObject>> walletImportElements;

    void SetImportMethods(bool importWalletsOnly);
    // Where the social buttons read whether their sign-in is available; none: they stay as they are.
    void SetAuthenticationManager(std::shared_ptr<Authentication::IAuthenticationManager> authentication) {
        _authentication = std::move(authentication);
    }

    void BackButtonClicked();
    void GuestButtonClicked();
    void WalletIdButtonClicked();

    bool IsBlock() const override { return IsVisible(); }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    struct Binding {
        Engine::Ref<Engine::Button> button;
        Engine::Action<> action;
    };
    std::vector<Binding> Bindings();
    void DisableLeaveButtons();

    std::shared_ptr<Authentication::IAuthenticationManager> _authentication;
    std::vector<Binding> _bound;
};

}  // namespace Meta::AccountManager::UIComponents
