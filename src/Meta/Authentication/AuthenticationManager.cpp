/*
 * Keeps one login service per method and coordinates them with the list of auth ids the server
 * holds for the account. Linking and removing a method both end in RefreshLoginMethods, which
 * brings the services in line with that list. Linking also goes through RemoveLoginMethod to drop
 * the device id. Initialize registers the services and creates the token source whose token Login
 * and the logout inside a removal use; Dispose undoes both. A change in a registered service is
 * passed on through OnLoginStateChanged.
 */
#include "Meta/Authentication/AuthenticationManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::Authentication {

namespace {

using AccountManager::LoginMethod;
using AccountManager::LoginMethodName;
using AccountManager::LoginResponse;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::shared_ptr<Meta::NetworkManager::GameNetworkManager> RequireGameNetwork() {
    return Core::App::RequireGameNetwork();
}

// Builds the two server calls on the app's game network. The network is looked up when a call
// runs, not when the manager is built, and the local pointer keeps it alive across the await.
AuthenticationManager::ServerCalls AppServerCalls() {
    AuthenticationManager::ServerCalls calls;
    calls.GetAllAuthIds = []() -> Tasks::Task<std::vector<std::string>> {
        auto network = RequireGameNetwork();
        auto pending = network->GetAllAuthIds();
        auto ids = co_await std::move(pending);
        co_return std::vector<std::string>(ids.begin(), ids.end());
    };
    calls.RemoveAuthId = [](std::string authId) -> Tasks::Task<void> {
        auto network = RequireGameNetwork();
        auto pending = network->RemoveAuthId(std::move(authId));
        co_await std::move(pending);
    };
    return calls;
}

// The text form of a failure: the server's refusal with its code's name.
std::string TextForm(const std::exception& error) {
    // The cast finds the refusal type behind the general reference, so a single handler can serve
    // both kinds of failure.
    if (const auto* refusal = dynamic_cast<const GameShared::ExceptionWithCode*>(&error))
        return refusal->ToString();
    return error.what();
}

}  // namespace

AuthenticationManager::AuthenticationManager() : AuthenticationManager(AppServerCalls()) {}

AuthenticationManager::AuthenticationManager(ServerCalls calls) : _calls(std::move(calls)) {
    // Checked once here, so the later calls can use both functions without a test.
    if (!_calls.GetAllAuthIds || !_calls.RemoveAuthId)
        throw std::invalid_argument("AuthenticationManager needs both server calls");
}

AuthenticationManager::~AuthenticationManager() {
    Dispose();
}

void AuthenticationManager::Initialize() {
    Initialize(CreateLoginServices);
}

void AuthenticationManager::Initialize(const ServiceFactory& createServices) {
    // An empty factory registers nothing, but the lifetime token source is still created.
    if (createServices)
        for (auto& service : createServices()) RegisterAuthenticationService(std::move(service));
    _serviceLifetimeToken = std::make_unique<Tasks::CancellationTokenSource>();
}

// Registering a method a second time replaces the service in its entry instead of adding another,
// so the lookups by method stay unambiguous. The order of first registration is also the order in
// which Logout and RefreshLoginMethods go through the services.
void AuthenticationManager::RegisterAuthenticationService(std::shared_ptr<IAuthenticationService> service) {
    if (!service) throw std::invalid_argument("AuthenticationManager: a login service is required");
    const LoginMethod method = service->LoginMethod();
    // The subscription captures this and is stored in the entry, so it ends when the entry is
    // replaced or cleared.
    auto changed = service->OnLoginStateChanged.Subscribe([this] { LoginStateChanged(); });
    const auto it = std::find_if(_services.begin(), _services.end(),
                                 [&](const Entry& entry) { return entry.method == method; });
    if (it != _services.end()) {
        it->service = std::move(service);
        it->changed = std::move(changed);
    } else {
        _services.push_back({method, std::move(service), std::move(changed)});
    }
}

// Returns null after logging an error when no service is registered for the method, so callers
// have to test the result.
std::shared_ptr<IAuthenticationService> AuthenticationManager::GetLoginService(LoginMethod method) const {
    const auto it = std::find_if(_services.begin(), _services.end(),
                                 [&](const Entry& entry) { return entry.method == method; });
    if (it != _services.end()) return it->service;
    Engine::Debug::LogError(Engine::Format(
        "[AuthenticationManager GetLoginService] Unknown login method: {0}", LoginMethodName(method)));
    return nullptr;
}

bool AuthenticationManager::IsLoginedAnyAvailbleService(const std::vector<LoginMethod>& except) const {
    // A service counts only if it is not excluded and is both available and logged in; with no
    // services the answer is false.
    return std::any_of(_services.begin(), _services.end(), [&](const Entry& entry) {
        return std::find(except.begin(), except.end(), entry.method) == except.end() &&
               entry.service->IsLoginAvailable() && entry.service->IsLogined();
    });
}

void AuthenticationManager::ShowUnlinkKeepMessage() {
    ShowInfoPopup("account/dialog_unlink_keep_title", "account/dialog_unlink_keep_text",
                  "account/dialog_unlink_keep_button");
}

void AuthenticationManager::ShowLoginLinkExist() {
    ShowInfoPopup("account/error_login_link_exist_title", "account/error_login_link_exist_text",
                  "account/error_login_link_exist_yes");
}

void AuthenticationManager::LoginStateChanged() {
    if (OnLoginStateChanged.Count() > 0) OnLoginStateChanged.Invoke();
}

bool AuthenticationManager::IsLogined(LoginMethod method) const {
    const auto service = GetLoginService(method);
    // An unregistered method reads as false here and in the two queries below, with the error
    // logged by the lookup.
    return service && service->IsLogined();
}

bool AuthenticationManager::IsLoginAvailable(LoginMethod method) const {
    const auto service = GetLoginService(method);
    return service && service->IsLoginAvailable();
}

bool AuthenticationManager::IsLogoutAvailable(LoginMethod method) const {
    const auto service = GetLoginService(method);
    return service && service->IsLogoutAvailable();
}

// Failures of the service do not reach the caller as std::exception: they are logged and become a
// Failure response, the same as for an unknown or unavailable method.
Tasks::Task<LoginResponse> AuthenticationManager::Login(LoginMethod method) {
    const std::string name(LoginMethodName(method));
    Engine::Debug::Log("[AuthenticationManager Login] method: " + name);
    const auto service = GetLoginService(method);
    if (!service || !service->IsLoginAvailable()) co_return LoginResponse::Failure();
    try {
        // The caller passes no token, so the manager's own lifetime is what can cancel a login.
        auto pending = service->Login(LifetimeToken());
        LoginResponse response = co_await std::move(pending);
        Engine::Debug::Log(Engine::Format("[AuthenticationManager Login] method: {0} done success: {1}", name,
                                          TrueFalse(response.Success)));
        co_return response;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(
            Engine::Format("[AuthenticationManager Login] method: {0} exception: {1}\n{2}", name,
                           error.what(), Engine::StackTrace()));
    }
    co_return LoginResponse::Failure();
}

Tasks::Task<void> AuthenticationManager::Logout(Tasks::CancellationToken token) {
    // Services returns a copy, so the loop stays valid if an await lets the registered list
    // change, and the copied pointers keep the services alive.
    for (const auto& service : Services()) {
        if (!service->IsLogined()) continue;
        auto pending = service->Logout(token);
        co_await std::move(pending);
    }
}

Tasks::Task<void> AuthenticationManager::RefreshLoginMethods(Tasks::CancellationToken token) {
    auto request = _calls.GetAllAuthIds();
    // Awaited before any service is touched, so a failed request leaves them as they were and its
    // exception goes to the caller.
    const std::vector<std::string> authIds = co_await std::move(request);
    for (const auto& service : Services()) {
        // The colon keeps one code from matching a longer one: "ab:" finds "ab:42" but not
        // "abc:42". The first match is used, and without one the service gets an empty auth id.
        const std::string prefix = service->Code() + ":";
        std::optional<std::string> authId;
        const auto found = std::find_if(authIds.begin(), authIds.end(),
                                        [&](const std::string& id) { return id.starts_with(prefix); });
        if (found != authIds.end()) authId = *found;
        // Has to be read before SetAuthId, which may change the answer. Logout then runs only for
        // a service that was logged in and lost that state through the new id.
        const bool wasLogined = service->IsLogined();
        service->SetAuthId(std::move(authId));
        if (wasLogined && !service->IsLogined()) {
            auto pending = service->Logout(token);
            co_await std::move(pending);
        }
    }
}

Tasks::Task<bool> AuthenticationManager::LinkLoginMethod(LoginMethod method, Tasks::CancellationToken token) {
    const std::string name(LoginMethodName(method));
    Engine::Debug::Log("[AuthenticationManager LinkLoginMethod] method: " + name);
    const auto service = GetLoginService(method);
    // A method that is already logged in gives false as well, so false does not always mean that a
    // link was tried and failed.
    if (!service || service->IsLogined() || !service->IsLoginAvailable()) co_return false;

    bool linked = false;
    // Carries the refusal out of the handler, where co_await is not allowed, so that the logout
    // can be awaited afterwards.
    bool usedByAnotherAccount = false;
    try {
        auto pending = service->LinkLoginMethod(token);
        linked = co_await std::move(pending);
    } catch (const GameShared::ExceptionWithCode& refusal) {
        // Only this code leads to the popup and the logout; other refusals are logged and end as
        // false.
        if (refusal.Code != GameShared::RpcErrorCode::TargetAuthAlreadyUsed) {
            Engine::Debug::Log(
                Engine::Format("[AuthenticationManager LinkLoginMethod] {0} catch exception: {1}\n{2}", name,
                               refusal.what(), Engine::StackTrace()));
            co_return false;
        }
        Engine::Debug::LogError(std::string("TargetAuthAlreadyUsed: ") + refusal.what());
        usedByAnotherAccount = true;
    } catch (const std::exception& error) {
        Engine::Debug::Log(
            Engine::Format("[AuthenticationManager LinkLoginMethod] {0} catch exception: {1}\n{2}", name,
                           error.what(), Engine::StackTrace()));
        co_return false;
    }
    if (usedByAnotherAccount) {
        ShowLoginLinkExist();
        // The service is signed out because the identity it used already belongs to another
        // account.
        auto logout = service->Logout(token);
        co_await std::move(logout);
        co_return false;
    }
    if (!linked || token.IsCancellationRequested()) co_return false;

    Engine::Debug::Log("[AuthenticationManager LinkLoginMethod] method: " + name + " done");
    // Another way in replaces the device id on the account.
    if (method != LoginMethod::DeviceID) {
        auto remove = RemoveLoginMethod(LoginMethod::DeviceID, token);
        (void)co_await std::move(remove);
    }
    // RemoveLoginMethod refreshes only when it succeeds, so this call covers the cases where
    // nothing was removed.
    auto refresh = RefreshLoginMethods(token);
    co_await std::move(refresh);
    co_return true;
}

Tasks::Task<bool> AuthenticationManager::RemoveLoginMethod(LoginMethod method,
                                                           Tasks::CancellationToken token) {
    const std::string name(LoginMethodName(method));
    Engine::Debug::Log("[AuthenticationManager RemoveLoginMethod] method: " + name);
    const auto service = GetLoginService(method);
    if (!service || !service->IsLogined() || !service->IsLogoutAvailable()) co_return false;

    // The device id skips both the check and the question, so LinkLoginMethod can remove it
    // without a dialog.
    if (method != LoginMethod::DeviceID) {
        // The player keeps at least one way in besides the device id.
        if (!IsLoginedAnyAvailbleService({LoginMethod::DeviceID, method})) {
            ShowUnlinkKeepMessage();
            co_return false;
        }
        auto ask = AskToRemove();
        const bool confirmed = co_await std::move(ask);
        // The dialog may stay open for long, so the token is tested again before the server is
        // asked.
        if (token.IsCancellationRequested() || !confirmed) co_return false;
    }

    try {
        // The server goes first: if it refuses, the exception skips the logout and the service
        // stays logged in as before.
        auto remove = _calls.RemoveAuthId(service->AuthId().value_or(""));
        co_await std::move(remove);
        if (token.IsCancellationRequested()) co_return false;
        // Runs on the manager's lifetime token, so a caller that cancels during the logout does
        // not interrupt it.
        auto logout = service->Logout(LifetimeToken());
        (void)co_await std::move(logout);
        if (token.IsCancellationRequested()) co_return false;
    } catch (const std::exception& error) {
        Engine::Debug::Log(Engine::Format("[AuthenticationManager RemoveLoginMethod] method: {0} denied: {1}",
                                          name, TextForm(error)));
        co_return false;
    }

    Engine::Debug::Log("[AuthenticationManager RemoveLoginMethod] method: " + name + " done");
    // Outside the try block, so a failed refresh reaches the caller as an exception even though
    // the method has been removed.
    auto refresh = RefreshLoginMethods(token);
    co_await std::move(refresh);
    co_return true;
}

void AuthenticationManager::Dispose() {
    // Done before the cancellation, so state changes it sets off in a service no longer come
    // through to OnLoginStateChanged.
    _services.clear();  // each entry's subscription ends with it
    // Moving the pointer out leaves the member null, so a second call, such as the destructor's
    // after an explicit Dispose, does nothing and LifetimeToken falls back to None.
    if (auto lifetime = std::move(_serviceLifetimeToken)) {
        lifetime->Cancel();
        lifetime->Dispose();
    }
}

// Hands out a snapshot whose shared pointers hold the services, so callers can await while they go
// through it.
std::vector<std::shared_ptr<IAuthenticationService>> AuthenticationManager::Services() const {
    std::vector<std::shared_ptr<IAuthenticationService>> services;
    services.reserve(_services.size());
    for (const auto& entry : _services) services.push_back(entry.service);
    return services;
}

Tasks::CancellationToken AuthenticationManager::LifetimeToken() const {
    return _serviceLifetimeToken ? _serviceLifetimeToken->Token() : Tasks::CancellationToken::None();
}

// Turns the dialog's callbacks into one awaitable answer. Without a UI manager nobody can be
// asked, so the answer is no and the removal does not go on.
Tasks::Task<bool> AuthenticationManager::AskToRemove() {
    using UI::UIElements::Popups::DialogPopupView;
    using UI::UIElements::Popups::DialogPopupViewModel;
    auto ui = Core::App::UIManager();
    if (!ui) {
        Engine::Debug::LogError("AuthenticationManager no UIManager for the dialog " +
                                std::string(RemoveAuthIdTexts.Title));
        co_return false;
    }
    Tasks::TaskCompletionSource<bool> answer;
    const DialogPopupViewModel::BaseDialogPopupTexts texts(RemoveAuthIdTexts.Title, RemoveAuthIdTexts.Text,
                                                           RemoveAuthIdTexts.Yes, RemoveAuthIdTexts.No);
    // The callbacks hold copies of answer that settle the same task. TrySetResult lets the first
    // one decide and ignores later ones, so a button followed by a close callback does no harm.
    auto model = std::make_shared<DialogPopupViewModel>(
        texts, [answer]() mutable { answer.TrySetResult(false); },
        [answer]() mutable { answer.TrySetResult(false); }, [answer]() mutable { answer.TrySetResult(true); },
        true, true, UI::UIElements::PopupHeaderIconType::Confirmation, false, false, false, false);
    ui->ViewShow<DialogPopupView, DialogPopupViewModel>(DialogPopupId, std::move(model));
    auto pending = answer.Task();
    co_return co_await std::move(pending);
}

// Shows the popup and returns without waiting for it to close. Without a UI manager the message is
// only logged, and the calling operation carries on.
void AuthenticationManager::ShowInfoPopup(const char* title, const char* text, const char* button) {
    using UI::UIElements::Popups::InfoPopupView;
    using UI::UIElements::Popups::InfoPopupViewModel;
    auto ui = Core::App::UIManager();
    if (!ui) {
        Engine::Debug::LogError(std::string("AuthenticationManager no UIManager for the popup ") + title);
        return;
    }
    ui->ViewShow<InfoPopupView, InfoPopupViewModel>(
        InfoPopupId, std::make_shared<InfoPopupViewModel>(title, text, nullptr, button,
                                                          UI::UIElements::PopupHeaderIconType::Info, false,
                                                          false, false, 1000, true));
}

}  // namespace Meta::Authentication
