/*
 * Carries out the account manager's steps by handing each to a service taken from Core::App at the
 * moment of the call, so no service pointer is stored between calls. The one member it keeps is
 * the callback that leaves an online room. Services taken through a plain getter are tested and
 * their step is skipped when absent, while those taken through a Require getter are used with no
 * test. Steps that may take time are coroutines, which hold the service in a local until the
 * awaited work ends.
 */
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"

#include <sys/utsname.h>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Meta/AccountManager/AccountModuleConfig.h"
#include "Meta/AccountManager/LoginCompletedMessage.h"
#include "Meta/AccountManager/UIComponents/UpdateAppPopup.h"
#include "Meta/AccountManager/UIFlow/Login/LoginFlow.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Services/Wallets/IWalletManager.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager {

namespace {

// May be null. CloseSocket and ResetPushTokenIfReady use this one because sign-out steps must also
// pass when there is no network manager.
std::shared_ptr<NetworkManager::GameNetworkManager> Network() {
    return Core::App::GameNetwork();
}

// For the operations that cannot give a result without the network: minimum version, account
// deletion, progress transfer and PIN authorization. Their code dereferences the pointer with no
// null test of its own.
std::shared_ptr<NetworkManager::GameNetworkManager> RequireNetwork() {
    return Core::App::RequireGameNetwork();
}

}  // namespace

void AppAccountManagerEnvironment::SendLoginCompletedMessage() {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(LoginCompletedMessage{});
}

// Joins kernel name and release with one space: sysname "Linux" and release "5.10.0" give "Linux
// 5.10.0". If uname fails, the bare name is returned, so the text is never empty.
std::string AppAccountManagerEnvironment::OperatingSystem() const {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

// The one place where the login flow is made: the account module configuration's definition, built as
// the login flow (which registers the account states) on the app lifetime token.
std::shared_ptr<Core::Flow::BaseFlow> AppAccountManagerEnvironment::BuildLoginFlow() {
    std::shared_ptr<AccountModuleConfig> config;
    if (auto global = Core::App::GlobalConfig()) config = global->GetConfigOfType<AccountModuleConfig>();
    // A missing global config, a missing account config and a config with no flow definition all
    // end here, so a caller must be ready for a null flow.
    if (!config || !config->FlowDefinition()) {
        Engine::Debug::Log("AccountManager StartLoginFlow: no login flow definition, waiting for the login");
        return nullptr;
    }
    // The definition is dereferenced here, which the test above makes valid. The flow gets the
    // app-wide token, not one tied to a single login attempt.
    return std::make_shared<UIFlow::Login::LoginFlow>(*config->FlowDefinition(),
                                                      Core::App::AppCancelationToken());
}

void AppAccountManagerEnvironment::ShowLoginFailedPopup(std::function<void()> onRetry) {
    using ::UI::UIElements::Popups::MessagePopupView;
    using ::UI::UIElements::Popups::MessagePopupViewModel;
    // The retry callback is moved into the view model, so it stays callable after this method has
    // returned.
    Core::App::RequireUIManager()->ViewShow<MessagePopupView, MessagePopupViewModel>(
        "LoginFailedPopup", std::make_shared<MessagePopupViewModel>("popup/login_failed", std::move(onRetry),
                                                                    "popup/login_failed_button"));
}

Tasks::Task<NetworkManager::WebRequestResult> AppAccountManagerEnvironment::GetAppMinVersion(
    std::string key) {
    // The local shared pointer lives in the coroutine frame and keeps the manager alive while the
    // request is suspended.
    auto network = RequireNetwork();
    co_return co_await network->GetAppMinVersion(std::move(key));
}

std::string AppAccountManagerEnvironment::AppVersion() const {
    return Engine::Application::Version();
}

Tasks::Task<void> AppAccountManagerEnvironment::Wait(std::chrono::milliseconds pause,
                                                     Tasks::CancellationToken token) {
    co_await Tasks::Delay(pause, Tasks::DelayType::DeltaTime, token);
}

void AppAccountManagerEnvironment::ShowUpdateAppPopup() {
    using UIComponents::UpdateAppPopupView;
    using UIComponents::UpdateAppPopupViewModel;
    Core::App::RequireUIManager()->ViewShow<UpdateAppPopupView, UpdateAppPopupViewModel>(
        UpdateAppPopupViewModel::ViewId, std::make_shared<UpdateAppPopupViewModel>());
}

Tasks::Task<void> AppAccountManagerEnvironment::LeaveRoomIfInRoom() {
    // Calling an empty std::function throws std::bad_function_call, so the default-constructed
    // environment relies on this test to finish without doing anything.
    if (_leaveRoomIfInRoom) co_await _leaveRoomIfInRoom();
}

Tasks::Task<void> AppAccountManagerEnvironment::ResetPushTokenIfReady() {
    auto network = Network();
    // Readiness is read once, before the await. A network that exists but is not ready counts as
    // nothing to reset, and the task completes normally.
    if (network && network->IsReady()) co_await network->ResetPushTokenAsync();
}

Tasks::Task<void> AppAccountManagerEnvironment::DisconnectWallet() {
    // A variable declared in the if condition lives until the statement ends, so the wallet
    // manager stays held across the await.
    if (auto wallet = Core::App::WalletManager()) co_await wallet->Disconect();
}

Tasks::Task<void> AppAccountManagerEnvironment::LogoutLoginServices(Tasks::CancellationToken token) {
    if (auto authentication = Core::App::AuthenticationManager()) co_await authentication->Logout(token);
}

Tasks::Task<void> AppAccountManagerEnvironment::DeleteAccountOnServer() {
    auto network = RequireNetwork();
    co_await network->DeleteAccount();
}

Tasks::Task<void> AppAccountManagerEnvironment::CloseSocket() {
    auto network = Network();
    if (!network) co_return;
    // Nothing of the signed-out session (a restart, a re-authorisation) may meet the next sign-in.
    network->EndSession();
    co_await network->CloseSocketAsync(false);
}

void AppAccountManagerEnvironment::ForgetSharedConfigRoot() {
    // Reached through App::NetworkManager, not through the game network that the helpers at the
    // top return.
    if (auto network = Core::App::NetworkManager()) network->ClearSharedConfigCash();
}

void AppAccountManagerEnvironment::RemovePlayerAvatar() {
    if (auto images = Core::App::ImageManager()) images->RemovePlayerAvatar(false);
}

void AppAccountManagerEnvironment::HideSettingsWindow() {
    auto ui = Core::App::UIManager();
    // The element is a raw pointer that is used at once and not kept. Both a missing UI manager
    // and a missing window give null here, and then nothing is hidden.
    if (auto* window = ui ? ui->GetUiElement<Core::UI::UIElement>("SettingsWindow", false) : nullptr)
        window->Hide();
}

void AppAccountManagerEnvironment::LeaveGameplay() {
    // The gameplay state leaves gameplay on OnLoginRestartRequested.
}

void AppAccountManagerEnvironment::HideVisibleScreens() {
    if (auto ui = Core::App::UIManager()) ui->HideVisible();
}

Tasks::Task<bool> AppAccountManagerEnvironment::TransferProgressToNewAccount(
    Services::Wallets::WalletService service,
    std::shared_ptr<const Network::Ethereum::EthereumAccount> account, std::string address) {
    auto network = RequireNetwork();
    // Account and address are moved into the call, so they must not be read after it. The
    // manager's answer is returned unchanged.
    co_return co_await network->TryTransferProgressToNewAccountAsync(service, std::move(account),
                                                                     std::move(address));
}

Tasks::Task<bool> AppAccountManagerEnvironment::AuthorizeWithPin(std::string pin) {
    auto network = RequireNetwork();
    co_return co_await network->TryAuthorizeWithPinAsync(std::move(pin));
}

}  // namespace Meta::AccountManager
