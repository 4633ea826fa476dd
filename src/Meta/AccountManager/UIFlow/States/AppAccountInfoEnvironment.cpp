/*
 * Carries out the account info state's requests on the app's managers, which it looks up through
 * App at the time of the call instead of keeping them. The one thing it holds is a reference to
 * the loading screen: OpenLoadAccountScreen sets it, and the text, progress and bundle calls read
 * it, doing without the screen when there is none. Most coroutines keep the manager they use in a
 * local until their await ends. Analytics and the intro are optional, and their absence does not
 * stop a login.
 */
#include "Meta/AccountManager/UIFlow/States/AppAccountInfoEnvironment.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Saving/SavingManager.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/Intro/IntroHandler.h"
#include "Meta/AccountManager/Intro/LoadAccountScreen.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Services/Analytics/IAbTestsManager.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Wallets/IWalletManager.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/UIElements/ProgressBar.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

// Returns an owning pointer. The coroutines below keep it in a local, so the network manager lives
// at least until their await ends, even if App lets go of it meanwhile.
std::shared_ptr<NetworkManager::GameNetworkManager> Network() {
    return Core::App::RequireGameNetwork();
}

// Turns an exception from the lookup into nullptr, so that a login goes on without analytics.
// Callers have to check the result.
std::shared_ptr<Services::Analytics::IAnalyticManager> Analytics() {
    try {
        return Core::App::AnalyticManager();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

AppAccountInfoEnvironment::~AppAccountInfoEnvironment() = default;

// The purchasing manager of a session starts with empty caches; what the app-lifetime shop configuration
// keeps (store products, unlock conditions) is dropped here.
void AppAccountInfoEnvironment::ClearShopCaches() {
    // Either the global configuration or the shop configuration in it may be absent; then there is
    // nothing to clear.
    auto global = Core::App::GlobalConfig();
    if (auto shop = global ? global->GetConfigOfType<Gameplay::Shop::Configs::InAppModuleConfig>() : nullptr)
        shop->ClearCaches();
}

// Errors stop here because OnEnter calls this outside the try block of ProcessAccountAsync: an
// exception would end OnEnter before the loading starts.
void AppAccountInfoEnvironment::ShowIntro() {
    try {
        if (auto* intro = IntroHandler::Instance()) intro->Show();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("AccountInfoState no intro: ") + error.what());
    }
}

// Logs instead of throwing, so that OnExit still reaches the closing of the loading screen.
void AppAccountInfoEnvironment::HideIntro() {
    try {
        if (auto* intro = IntroHandler::Instance()) intro->Hide();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("AccountInfoState no intro: ") + error.what());
    }
}

void AppAccountInfoEnvironment::OpenLoadAccountScreen() {
    // Fetches the screen by its id. The result is used without a null check.
    auto* screen = Core::App::RequireUIManager()->GetUiElement<LoadAccountScreen>(LoadAccountScreen::ScreenId,
                                                                                  true, nullptr, -1);
    // Remembered before Show, so the reference is already set for whatever runs while the screen
    // is being shown.
    _screen = screen;
    screen->Show();
}

// Does nothing if the screen was not opened or the reference no longer gives one.
void AppAccountInfoEnvironment::CloseLoadAccountScreen() {
    if (auto* screen = _screen.Get()) screen->Hide();
}

// Like the three progress calls below, checks the screen and then its part, and silently does
// nothing if either is missing. The loading sequence may therefore call them at any time.
void AppAccountInfoEnvironment::SetLoadingText(const std::string& text) {
    if (auto* screen = _screen.Get(); screen && screen->LoadingBarText())
        screen->LoadingBarText()->SetText(text);
}
void AppAccountInfoEnvironment::StopVirtualProgress() {
    if (auto* screen = _screen.Get(); screen && screen->LoadingBar())
        screen->LoadingBar()->StopVirtualProgress();
}
void AppAccountInfoEnvironment::SetProgress(float progress) {
    if (auto* screen = _screen.Get(); screen && screen->LoadingBar())
        screen->LoadingBar()->SetProgress(progress);
}
// The target is a fraction of the bar: the state asks for 0.9 and later for 1.0, each over 3
// seconds.
void AppAccountInfoEnvironment::StartVirtualProgress(float target, float seconds) {
    if (auto* screen = _screen.Get(); screen && screen->LoadingBar())
        screen->LoadingBar()->StartVirtualProgress(target, seconds);
}

// The result says whether the configuration root was loaded; on false the state shows its popup
// and ends the sequence.
Tasks::Task<bool> AppAccountInfoEnvironment::LoadSharedConfigRoot() {
    auto config = Core::App::RequireGlobalConfig();
    co_return co_await config->GetSharedConfigRoot();
}

Tasks::Task<void> AppAccountInfoEnvironment::Wait(std::chrono::milliseconds pause,
                                                  Tasks::CancellationToken token) {
    co_await Tasks::Delay(pause, Tasks::DelayType::DeltaTime, token);
}

// Works out the outcome from the state of the network and account managers after the attempt, not
// from what the attempt returns. It can throw on a cancelled token while it waits for the link;
// ProcessAccountAsync ends silently on that.
Tasks::Task<SignInOutcome> AppAccountInfoEnvironment::TryAuthorize(Tasks::CancellationToken token) {
    auto network = Network();
    co_await network->TryAuthorizeAsync();
    // A restart of the link (a lost ping under a slow server) cancels this authorisation and begins its
    // own; another authorisation may still be bringing the link up: wait for the link as a call does.
    while (!network->IsReady() && network->IsBringingUpLink()) {
        // Checked in each round, as a link that keeps being brought up would otherwise hold this
        // loop after the login was cancelled.
        token.ThrowIfCancellationRequested();
        // Gives the frame back between two checks, so the main thread goes on running while the
        // link comes up.
        co_await Tasks::NextFrame();
    }
    // Readiness comes first: with a working link the account manager's failure flags are not
    // looked at.
    if (network->IsReady()) co_return SignInOutcome::Ready;
    auto account = Core::App::RequireAccountManager();
    // A forgotten pin wins over a wrong wallet if both flags are set. With neither, the outcome is
    // Failed, which the state treats as a retry or a login error.
    if (account->IsPinForgotten()) co_return SignInOutcome::PinForgotten;
    if (account->IsIncorrectWallet()) co_return SignInOutcome::IncorrectWallet;
    co_return SignInOutcome::Failed;
}

Tasks::Task<bool> AppAccountInfoEnvironment::LinkLoginMethod(LoginMethod method,
                                                             Tasks::CancellationToken token) {
    auto authentication = Core::App::RequireAuthenticationManager();
    co_return co_await authentication->LinkLoginMethod(method, token);
}

// The pair holds whether the transfer succeeded and the address of the new wallet. The caller uses
// the address after success alone.
Tasks::Task<std::pair<bool, std::string>> AppAccountInfoEnvironment::TransferProgressToFakeAccount() {
    auto network = Network();
    co_return co_await network->TryTransferProgressToFakeAccountAsync();
}

// The pin is taken by value, so it lives in the coroutine frame and not in a string of the caller.
Tasks::Task<bool> AppAccountInfoEnvironment::AuthorizeWithPin(std::string pin) {
    auto network = Network();
    co_return co_await network->TryAuthorizeWithPinAsync(std::move(pin));
}

void AppAccountInfoEnvironment::MigrateLocalSave(const std::string& fromAddress,
                                                 const std::string& toAddress) {
    // Gameplay has not started: the move waits for the saving manager's Initialize.
    Gameplay::Saving::SavingManager::MigrateWhenInitialized(fromAddress, toAddress);
}

// Without analytics or its A/B tests manager the tests are dropped and the login continues.
void AppAccountInfoEnvironment::InitializeAbTests(const std::vector<Services::Analytics::AbTestData>& tests) {
    auto analytics = Analytics();
    if (!analytics) return;
    if (auto abTests = analytics->AbTestsManager()) abTests->Initialize(tests);
}

// Called after LoadSharedConfigRoot has succeeded, as the settings passed on come from the global
// configuration.
Tasks::Task<void> AppAccountInfoEnvironment::InitializeAssets(Tasks::CancellationToken token) {
    auto assets = Core::App::RequireAssetsManager();
    auto config = Core::App::RequireGlobalConfig();
    co_await assets->Initialize(config->ClientConfigAddressables(), token);
}

Tasks::Task<void> AppAccountInfoEnvironment::PreloadGeneralBundles(bool includeClans,
                                                                   std::string analyticsKey,
                                                                   Tasks::CancellationToken token) {
    auto assets = Core::App::RequireAssetsManager();
    // Read once before the await. Without a screen the preload gets null for both the bar and the
    // text and reports to neither.
    auto* screen = _screen.Get();
    co_await assets->PreloadGeneralBundles(includeClans, screen ? screen->LoadingBar() : nullptr,
                                           screen ? screen->LoadingBarText() : nullptr,
                                           std::move(analyticsKey), token);
}

// The wallet link keeps the server's answer (whether rewards may be offered).
Tasks::Task<void> AppAccountInfoEnvironment::SynchronizeWalletNfts() {
    // Prefers the wallet manager and asks the network manager directly when there is none. One of
    // the two runs, not both.
    if (auto wallet = Core::App::WalletManager()) {
        co_await wallet->TrySynchronizeWalletNfts();
        co_return;
    }
    auto network = Network();
    co_await network->SynchronizeWalletNftsAsync();
}

// Passes the whole result on; storing the progress and the rewards is left to the state's
// GetPlayerProgress.
Tasks::Task<GetProgressResult> AppAccountInfoEnvironment::GetProgressOnLogin() {
    auto network = Network();
    co_return co_await network->GetProgressOnLogin();
}

void AppAccountInfoEnvironment::SetAnalyticsUserId(const std::string& userId) {
    // Skipped without analytics, so the id is not kept for later.
    if (auto analytics = Analytics()) analytics->SetUserId(userId);
}

Tasks::Task<void> AppAccountInfoEnvironment::CheckVip() {
    auto network = Network();
    co_await network->CheckVip();
}

Tasks::Task<void> AppAccountInfoEnvironment::RefreshLoginMethods(Tasks::CancellationToken token) {
    auto authentication = Core::App::RequireAuthenticationManager();
    co_await authentication->RefreshLoginMethods(token);
}

Tasks::Task<std::string> AppAccountInfoEnvironment::ResolveInternalId() {
    auto network = Network();
    co_return co_await network->ResolveInternalId();
}

// The coroutine frame holds a reference, not a copy, so the string has to outlive the await.
// GetPlayerProgress awaits the call in the same expression, which keeps even a temporary alive
// long enough.
Tasks::Task<void> AppAccountInfoEnvironment::SetUserDeviceSettings(const std::string& language) {
    auto network = Network();
    co_await network->SetUserDeviceSettingsAsync(language);
}

// The view model takes the callback before the button text, the reverse of this method's own
// order.
void AppAccountInfoEnvironment::ShowMessagePopup(const std::string& screenId, const std::string& text,
                                                 const std::string& button, std::function<void()> onClose) {
    using UI::UIElements::Popups::MessagePopupView;
    using UI::UIElements::Popups::MessagePopupViewModel;
    Core::App::RequireUIManager()->ViewShow<MessagePopupView, MessagePopupViewModel>(
        screenId, std::make_shared<MessagePopupViewModel>(text, std::move(onClose), button));
}

void AppAccountInfoEnvironment::ShowDialogPopup(const std::string& screenId, std::function<void()> onYes,
                                                std::function<void()> onNo) {
    using UI::UIElements::Popups::DialogPopupView;
    using UI::UIElements::Popups::DialogPopupViewModel;
    // onNo is passed twice, for the no button and for closing, so dismissing the dialog counts as
    // a no. It is copied for that, while onYes is used once and moved.
    Core::App::RequireUIManager()->ViewShow<DialogPopupView, DialogPopupViewModel>(
        screenId, std::make_shared<DialogPopupViewModel>("", "", onNo, onNo, "", std::move(onYes), "", true,
                                                         true, UI::UIElements::PopupHeaderIconType::Info));
}

void AppAccountInfoEnvironment::CompleteLoginFlow() {
    Core::App::RequireAccountManager()->CompleteLoginFlow(false);
}
// Receives the state's full name and leaves the popup and the restart of the login to the account
// manager.
void AppAccountInfoEnvironment::ReportLoginFailed(const std::string& state) {
    Core::App::RequireAccountManager()->OnLoginFlowFailed(state);
}
void AppAccountInfoEnvironment::ReturnToLogin() {
    // Forget starts the return without awaiting it, because the dialog's callback is a plain
    // function that cannot wait.
    Core::App::RequireAccountManager()->ReturnToLogin(false).Forget();
}

}  // namespace Meta::AccountManager::UIFlow::States
