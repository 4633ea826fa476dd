#pragma once

#include <memory>
#include <string>

#include "Meta/AccountManager/Results/LoginResponse.h"
#include "Meta/NetworkManager/WebRequestResult.h"
#include "Meta/NetworkManager/WebSocketCreateResult.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager {
class AccountManager;
class IPinEntry;
}  // namespace Meta::AccountManager
namespace UI::UIElements::Popups {
class MessagePopupViewModel;
}
namespace Meta::Authentication {
class IAuthenticationManager;
}
namespace Network::Ethereum {
class EthereumAccount;
}
namespace Services::Wallets {
class IWalletManager;
enum class WalletService;
}  // namespace Services::Wallets

namespace Meta::NetworkManager {

class WebRequestHandler;
class WebSocketHandler;

// The socket link as the session drives it (WebSocketHandler; SessionLinkOf adapts one).
class ISessionLink {
public:
    virtual ~ISessionLink() = default;
    virtual bool IsReady() const = 0;
    // Opens the link and sends the stored access token.
    virtual Tasks::Task<WebSocketCreateResult> CreateWebSocket() = 0;
    virtual Tasks::Task<void> OpenSocketAsync() = 0;
    virtual Tasks::Task<void> CloseSocketAsync(bool dispose) = 0;
};
std::unique_ptr<ISessionLink> SessionLinkOf(WebSocketHandler& handler);

// The "NoInternetErrorPopupView" message popup; each waiting caller shows and hides its own view model.
class INoInternetPopup {
public:
    virtual ~INoInternetPopup() = default;
    virtual void Show(const std::shared_ptr<::UI::UIElements::Popups::MessagePopupViewModel>& viewModel) = 0;
    virtual void Hide(const std::shared_ptr<::UI::UIElements::Popups::MessagePopupViewModel>& viewModel) = 0;
};
// The popup through App::UIManager() (nothing is shown without one).
std::shared_ptr<INoInternetPopup> ScreenNoInternetPopup();

// The session of NetworkManager: turns the saved account into an authorised socket link (stored access
// token, then the refresh token, then a new sign-in unlocked with the PIN), re-authorises after a refused
// HTTPS request and waits for the internet on behalf of every request. At most one authorisation and
// one re-authorisation run at a time. Main thread; made with std::make_shared. PINs, tokens and
// signatures never reach a log line.
class NetworkSession : public std::enable_shared_from_this<NetworkSession> {
public:
    struct Dependencies {
        std::shared_ptr<WebRequestHandler> webRequestHandler;                           // required
        std::shared_ptr<ISessionLink> link;                                             // required
        std::shared_ptr<AccountManager::AccountManager> accountManager;                 // required
        std::shared_ptr<Authentication::IAuthenticationManager> authenticationManager;  // login methods
        std::shared_ptr<::Services::Wallets::IWalletManager> walletManager;             // external wallets
        std::shared_ptr<AccountManager::IPinEntry> pinEntry;                            // PIN entry
        std::shared_ptr<INoInternetPopup> noInternetPopup;  // nullptr: ScreenNoInternetPopup()
        // Each operation uses App::AccountManager() when set (the login makes a new one each time it
        // starts), accountManager only while App has none.
        bool followAppAccountManager = false;
    };

    // Throws std::invalid_argument when a required service is missing.
    explicit NetworkSession(Dependencies services);

    // One attempt: stored tokens, else the PIN path. Never throws (failures are logged); a second call
    // while one runs waits for it and authorises nothing itself. Afterwards the link tells IsReady.
    Tasks::Task<void> TryAuthorizeAsync();
    Tasks::Task<bool> TryAutoAuthorizeAsync();
    Tasks::Task<bool> TryAuthorizeWithPinAsync(std::string pin);
    // Signs in by the saved login method and stores the tokens; a wallet other than the saved one stores
    // nothing and sets IsIncorrectWallet.
    Tasks::Task<bool> UpdateTokensAsync();
    // The account's own key (WalletService::None; throws without an account) or the external wallet.
    Tasks::Task<std::string> Sign(::Services::Wallets::WalletService service,
                                  std::shared_ptr<const Network::Ethereum::EthereumAccount> account,
                                  std::string message);
    Tasks::Task<WebSocketCreateResult> TryConnect();
    // Retries at once while the link breaks before its authorisation answer; false when refused.
    Tasks::Task<bool> TryConnectWithRetry();
    // After a refused HTTPS request: version check, then new tokens (unlocked account) or a fresh
    // authorisation. Never throws; a second call while one runs returns at once.
    Tasks::Task<void> ReconnectNotAuthorizedAsync();
    // Completes when the device reports internet (Engine::Application::InternetReachability), showing
    // the no-internet popup meanwhile. No limit, no cancellation.
    Tasks::Task<void> WaitForInternetReach();
    // The failure event of the HTTPS client: a refused request starts one re-authorisation unless an
    // authorisation or a re-authorisation runs.
    void OnWebRequestCatchError(const WebRequestResult& result);
    // Cancels and forgets a pending re-authorisation and authorisation.
    void CancelAwaitedOperations();

    bool IsAuthorizing() const { return static_cast<bool>(_tryAuthorizeCTS); }
    bool IsReconnecting() const { return static_cast<bool>(_tryReconectCTS); }

private:
    // The steps with the token of the authorisation they serve: once it is cancelled (the session ended
    // or the link restarts) they end as failed and leave the saved tokens alone.
    Tasks::Task<bool> TryAutoAuthorizeAsync(Tasks::CancellationToken token);
    Tasks::Task<bool> TryAuthorizeWithPinAsync(std::string pin, Tasks::CancellationToken token);
    Tasks::Task<bool> UpdateTokensAsync(Tasks::CancellationToken token);
    Tasks::Task<std::optional<std::string>> AskForPin(Tasks::CancellationToken token);
    std::shared_ptr<AccountManager::AccountManager> CurrentAccount() const;

    Dependencies _services;
    std::shared_ptr<Tasks::CancellationTokenSource> _tryAuthorizeCTS;
    std::shared_ptr<Tasks::CancellationTokenSource> _tryReconectCTS;
};

}  // namespace Meta::NetworkManager
