#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Meta/Authentication/IAuthenticationManager.h"
#include "Meta/Authentication/IAuthenticationService.h"
#include "Tasks/Cancellation.h"

namespace Meta::Authentication {

// The login services by method, in registration order; last of the app services. Main thread. Keep the
// manager alive while its operations run.
class AuthenticationManager final : public IAuthenticationManager {
public:
    // The two server calls the manager makes.
    struct ServerCalls {
        // The auth ids linked to the signed-in account (a missing list is empty).
        std::function<Tasks::Task<std::vector<std::string>>()> GetAllAuthIds;
        std::function<Tasks::Task<void>(std::string authId)> RemoveAuthId;
    };
    using ServiceFactory = std::function<std::vector<std::shared_ptr<IAuthenticationService>>()>;

    // The texts of the unlink confirmation dialog (localization keys).
    struct DialogTexts {
        const char* Title;
        const char* Text;
        const char* Yes;
        const char* No;
    };
    static constexpr DialogTexts RemoveAuthIdTexts{
        "account/dialog_unlink_method_title", "account/dialog_unlink_method_text",
        "account/dialog_unlink_method_yes", "account/dialog_unlink_method_no"};
    static constexpr const char* InfoPopupId = "InfoPopup";
    static constexpr const char* DialogPopupId = "GenericDialog";

    // Calls the server through App::NetworkManager() at each use (std::logic_error without a game network
    // manager).
    AuthenticationManager();
    explicit AuthenticationManager(ServerCalls calls);
    ~AuthenticationManager() override;
    AuthenticationManager(const AuthenticationManager&) = delete;
    AuthenticationManager& operator=(const AuthenticationManager&) = delete;

    // Registers the platform's login services (CreateLoginServices) and creates the lifetime token.
    void Initialize();
    // The same with the given services, registered in the order given.
    void Initialize(const ServiceFactory& createServices);
    // Stores the service under its method (a service already there is replaced in its place) and listens
    // to its OnLoginStateChanged.
    void RegisterAuthenticationService(std::shared_ptr<IAuthenticationService> service);
    // nullptr, with an error line, for a method without a service.
    std::shared_ptr<IAuthenticationService> GetLoginService(AccountManager::LoginMethod method) const;
    // Some service outside except is login-available and logged in.
    bool IsLoginedAnyAvailbleService(const std::vector<AccountManager::LoginMethod>& except) const;
    // The keep-method and link-exists information popups.
    void ShowUnlinkKeepMessage();
    void ShowLoginLinkExist();
    // Raises OnLoginStateChanged.
    void LoginStateChanged();

    bool IsLogined(AccountManager::LoginMethod method) const override;
    bool IsLoginAvailable(AccountManager::LoginMethod method) const override;
    bool IsLogoutAvailable(AccountManager::LoginMethod method) const override;
    Tasks::Task<AccountManager::LoginResponse> Login(AccountManager::LoginMethod method) override;
    Tasks::Task<void> Logout(Tasks::CancellationToken token) override;
    Tasks::Task<void> RefreshLoginMethods(Tasks::CancellationToken token) override;
    Tasks::Task<bool> LinkLoginMethod(AccountManager::LoginMethod method,
                                      Tasks::CancellationToken token) override;
    Tasks::Task<bool> RemoveLoginMethod(AccountManager::LoginMethod method,
                                        Tasks::CancellationToken token) override;

    // Stops listening to the services, forgets them, cancels the lifetime token.
    void Dispose() override;

private:
    struct Entry {
        AccountManager::LoginMethod method;
        std::shared_ptr<IAuthenticationService> service;
        Engine::Subscription changed;
    };

    // The services as they are now, so that a registration during an await changes no running loop.
    std::vector<std::shared_ptr<IAuthenticationService>> Services() const;
    Tasks::CancellationToken LifetimeToken() const;
    // Shows the unlink dialog; true only for its yes button.
    Tasks::Task<bool> AskToRemove();
    void ShowInfoPopup(const char* title, const char* text, const char* button);

    std::vector<Entry> _services;
    std::unique_ptr<Tasks::CancellationTokenSource> _serviceLifetimeToken;
    ServerCalls _calls;
};

// The login services of this platform, in registration order (Apple, Google, Facebook, device id,
// external wallet).
std::vector<std::shared_ptr<IAuthenticationService>> CreateLoginServices();

}  // namespace Meta::Authentication
