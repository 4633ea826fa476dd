/*
 * Drives the loading sequence as coroutines that reach the app through the environment and the
 * screen operations. OnEnter opens the screens and awaits ProcessAccountAsync, which awaits
 * InternalGuestMigration and GetPlayerProgress in turn. The steps hand their results on through
 * AccountPrefsManager: the migration rewrites the saved account, and GetPlayerProgress stores the
 * progress from which the A/B tests and the clan flag are then read. The sequence checks the token
 * after an await before it uses the result, so a cancelled login shows no popup and requests no
 * transition. Popup callbacks hold the state weakly and do nothing once it is gone.
 */
#include "Meta/AccountManager/UIFlow/States/AccountInfoState.h"

#include <exception>
#include <msgpack.hpp>
#include <sstream>
#include <stdexcept>

#include "Core/Flow/BaseFlow.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/StoreInUse.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/UIFlow/States/IAccountInfoEnvironment.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Tasks/Cancellation.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

// The progress record as JSON for the log.
std::string ProgressJson(const GameShared::User::Data::PlayerProgressDto& progress) {
    // Goes through MessagePack instead of a JSON writer: the record is packed with the wire codec,
    // unpacked into a generic object, and that object's stream operator prints it.
    const auto bytes = Wire::Serialize(progress);
    // The handle owns the memory of the unpacked object, so it has to live until the text is
    // written.
    const auto handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::ostringstream text;
    text << handle.get();
    return text.str();
}

// Sends the LoginStep event with the step as its one parameter.
void FireLoginStep(Core::UI::IScreenOperations& screens, const std::string& step) {
    using namespace Services::Analytics;
    screens.FireEvent(AnalyticEventId::LoginStep, {{AnaliticParameterId::LoginStep, step}});
}

}  // namespace

AccountInfoState::AccountInfoState(std::shared_ptr<IAccountInfoEnvironment> environment,
                                   std::shared_ptr<Core::UI::IScreenOperations> screens)
    : _environment(std::move(environment)), _screens(std::move(screens)) {
    // The checks read the members because the parameters have already been moved from.
    if (!_environment) throw std::invalid_argument("AccountInfoState needs an environment");
    if (!_screens) throw std::invalid_argument("AccountInfoState needs the screen operations");
}

AccountInfoState::~AccountInfoState() = default;

Tasks::Task<void> AccountInfoState::OnEnter(Tasks::CancellationToken token) {
    co_await UIState::OnEnter(token);
    // Cancelled this early, neither step is reported and no screen is opened.
    if (token.IsCancellationRequested()) co_return;
    // Copies in the coroutine frame, so that the report after the long await does not depend on
    // the state's members.
    auto environment = _environment;
    auto screens = _screens;
    FireLoginStep(*screens, "account info started");
    environment->ClearShopCaches();
    environment->ShowIntro();
    // Has to come before ProcessAccountAsync, whose text and progress calls act on the screen
    // opened here.
    environment->OpenLoadAccountScreen();
    // Returns normally after a failure or a cancellation too, as it catches the exceptions of its
    // steps; the report below follows in those cases as well.
    co_await ProcessAccountAsync(token);
    FireLoginStep(*screens, "account info completed");
}

Tasks::Task<void> AccountInfoState::OnExit(Tasks::CancellationToken token) {
    co_await UIState::OnExit(token);
    // A cancelled exit leaves the intro and the loading screen as they are.
    if (token.IsCancellationRequested()) co_return;
    _environment->HideIntro();
    _environment->CloseLoadAccountScreen();
}

// Shows the popup under the shared LoginFailedPopupId. The member pointer picks what closing it
// does: Back for a failed configuration or sign-in, Logout for a wrong wallet.
void AccountInfoState::ShowLoginFailed(const char* text, const char* button,
                                       void (AccountInfoState::*onClose)()) {
    // Held weakly so that an open popup does not keep a left state alive.
    std::weak_ptr<Core::Flow::FlowState> weakSelf = weak_from_this();
    _environment->ShowMessagePopup(LoginFailedPopupId, text, button, [weakSelf, onClose] {
        // The static cast is enough, since the weak pointer was made from this very object.
        if (auto self = std::static_pointer_cast<AccountInfoState>(weakSelf.lock())) ((*self).*onClose)();
    });
}

Tasks::Task<void> AccountInfoState::ProcessAccountAsync(Tasks::CancellationToken token) {
    // The state and its environment stay while the sequence runs, whatever the flow does meanwhile.
    auto self = std::static_pointer_cast<AccountInfoState>(shared_from_this());
    auto environment = _environment;
    Engine::Debug::Log(Engine::Format("{0} ProcessAccountAsync", FullName()));
    // The catch block only sets this flag; the failure is reported after it, in a try block of its
    // own.
    bool failed = false;
    try {
        environment->SetLoadingText("");
        environment->StopVirtualProgress();
        environment->SetProgress(0.0f);
        // The bar is asked to reach 0.9 in 3 seconds whatever the work takes. The last tenth is
        // asked for after a successful sign-in, so a slow sign-in does not aim at a full bar.
        environment->StartVirtualProgress(0.9f, ProgressTime);

        const bool configLoaded = co_await environment->LoadSharedConfigRoot();
        // Checked before the result: a load that ends with false because of a cancellation must
        // not open the popup.
        if (token.IsCancellationRequested()) co_return;
        if (!configLoaded) {
            ShowLoginFailed("popup/load_config_failed", "popup/login_failed_button", &AccountInfoState::Back);
            co_return;
        }

        // Taken before the sign-in to compare with afterwards. If it was 2 and is 3 after a failed
        // sign-in, a store was reported busy in between and the login is retried; if it is still
        // 2, the login error popup is shown.
        const auto busyStores = Engine::StoreInUse::BusyReports();
        const SignInOutcome signIn = co_await environment->TryAuthorize(token);
        if (token.IsCancellationRequested()) co_return;
        if (signIn != SignInOutcome::Ready) {
            Engine::Debug::LogError("AccountInfoState App.NetworkManager.IsReady == false");
            // A forgotten pin is just logged here; this branch shows no popup and requests no
            // transition. It and the wrong wallet are tested before the busy store, so neither of
            // them is retried automatically.
            if (signIn == SignInOutcome::PinForgotten) {
                Engine::Debug::LogError("AccountInfoState isPinForgotten");
            } else if (signIn == SignInOutcome::IncorrectWallet) {
                ShowLoginFailed("popup/incorrect_account_login_text", "popup/incorrect_account_login_button",
                                &AccountInfoState::Logout);
            } else if (Engine::StoreInUse::BusyReports() != busyStores) {
                Engine::Debug::LogWarning(
                    Engine::Format("AccountInfoState the sign-in met a store in use; trying again in {0} ms",
                                   StoreInUseRetryPause.count()));
                // Without the pause a store that stays blocked would make the attempts follow one
                // another with no gap. A cancellation during the pause also drops the step back.
                co_await environment->Wait(StoreInUseRetryPause, token);
                if (token.IsCancellationRequested()) co_return;
                Back();
            } else {
                ShowLoginFailed("popup/login_failed", "popup/login_failed_button", &AccountInfoState::Back);
            }
            co_return;
        }

        // Signed in: the bar may now run on to its end.
        environment->StartVirtualProgress(1.0f, ProgressTime);
        const bool migrated = co_await InternalGuestMigration(token);
        if (token.IsCancellationRequested()) co_return;
        // No popup here, because the migration has already shown its own for the step that failed.
        if (!migrated) {
            Engine::Debug::LogError("AccountInfoState InternalGuestMigration failed");
            co_return;
        }

        // Has to finish before the code below, which reads the progress it stores.
        co_await GetPlayerProgress(token);
        if (token.IsCancellationRequested()) co_return;

        std::vector<Services::Analytics::AbTestData> tests;
        // Holding the pointer keeps this progress for the clan check further down, even if another
        // one is stored during the awaits. Without a progress the test list stays empty and clans
        // are left out.
        const auto progress = AccountPrefsManager::PlayerProgressDto();
        if (progress)
            for (const auto& test : progress->UserAnalytics.Tests)
                tests.push_back({test.AbTestId, test.AbGroup});
        environment->InitializeAbTests(tests);

        // The asset system is initialised before bundles are requested from it.
        co_await environment->InitializeAssets(token);
        if (token.IsCancellationRequested()) co_return;

        environment->SetLoadingText("");
        // The bar starts again from 0 for the bundle preload, which is a stage of its own.
        environment->SetProgress(0.0f);
        const bool includeClans = progress && progress->Clan.has_value();
        co_await environment->PreloadGeneralBundles(includeClans, "intro", token);
        if (token.IsCancellationRequested()) co_return;

        // Inside the try block, so an exception thrown while completing ends in the login error
        // popup as well. The calls after it use the local environment, not the state's member.
        CompleteFlow();
        environment->StopVirtualProgress();
        environment->SetProgress(1.0f);
    } catch (const Tasks::OperationCanceledException&) {
        // A cancellation ends the sequence silently.
    } catch (const std::exception& error) {
        Engine::Debug::LogError(Engine::Format("{0} ProcessAccountAsync catch error {1}\n{2}",
                                               self->FullName(), error.what(), Engine::StackTrace()));
        failed = true;
    }
    // Not left on the loading screen: the login error popup and the restart, as a broken state gets.
    if (failed && !token.IsCancellationRequested()) {
        // An exception from the report itself is logged and goes no further, which keeps the
        // promise that this task does not fail.
        try {
            environment->ReportLoginFailed(self->FullName());
        } catch (const std::exception& error) {
            Engine::Debug::LogError(std::string("AccountInfoState the login failure report failed: ") +
                                    error.what());
        }
    }
}

// The order matters: the device id is linked and the progress transferred while the saved account
// is still the guest. If either step fails, nothing has been rewritten here, and the next run
// starts the migration again.
Tasks::Task<bool> AccountInfoState::InternalGuestMigration(Tasks::CancellationToken token) {
    auto self = std::static_pointer_cast<AccountInfoState>(shared_from_this());
    auto environment = _environment;
    // No guest account means nothing to move, which counts as success.
    if (!AccountPrefsManager::IsGuestAccount()) co_return true;
    Engine::Debug::Log("AccountInfoState InternalGuestMigration");

    const bool linked = co_await environment->LinkLoginMethod(LoginMethod::DeviceID, token);
    // Returns false without a popup; the caller sees the cancelled token before it looks at the
    // result.
    if (token.IsCancellationRequested()) co_return false;
    if (!linked) {
        Engine::Debug::LogError("AccountInfoState InternalGuestMigration failed LinkLoginMethod");
        ShowAccountMigrationError();
        co_return false;
    }

    const auto [transferred, newAddress] = co_await environment->TransferProgressToFakeAccount();
    if (token.IsCancellationRequested()) co_return false;
    if (!transferred) {
        Engine::Debug::LogError(
            "AccountInfoState InternalGuestMigration failed TryTransferProgressToFakeAccountAsync");
        ShowAccountMigrationError();
        co_return false;
    }

    // From here the saved account is a device-id account without tokens. This comes before the
    // authorisation, which therefore runs against the rewritten account.
    AccountPrefsManager::SetIsGuestAccount(false);
    AccountPrefsManager::SetAccessToken(std::nullopt);
    AccountPrefsManager::SetRefreshToken(std::nullopt);
    AccountPrefsManager::SetLoginMethod(LoginMethod::DeviceID);
    // Read before the next line overwrites it, as the local save is later moved from this address.
    // An account without a saved address gives an empty string.
    const std::string oldAddress = AccountPrefsManager::WalletAddress().value_or("");
    AccountPrefsManager::SetWalletAddress(newAddress);

    const bool authorized = co_await environment->AuthorizeWithPin(AccountPrefsManager::GuestAccountPin());
    if (token.IsCancellationRequested()) co_return false;
    if (!authorized) {
        Engine::Debug::LogError("AccountInfoState InternalGuestMigration failed TryAuthorizeWithPinAsync");
        ShowAccountMigrationError();
        co_return false;
    }

    // The local save moves last, once the new account has been authorised.
    environment->MigrateLocalSave(oldAddress, newAddress);
    Engine::Debug::Log("AccountInfoState InternalGuestMigration done");
    co_return true;
}

// Holds no reference to the state itself: the caller, ProcessAccountAsync, keeps it alive while
// this runs.
Tasks::Task<void> AccountInfoState::GetPlayerProgress(Tasks::CancellationToken token) {
    auto environment = _environment;
    // The wallet's items are synchronised before the progress is fetched.
    co_await environment->SynchronizeWalletNfts();
    if (token.IsCancellationRequested()) co_return;

    auto result = co_await environment->GetProgressOnLogin();
    if (token.IsCancellationRequested()) co_return;
    // Stored as a shared constant object: a reader holding the previous progress keeps it
    // unchanged. Only the Progress member is moved from, so the rewards below can still be read
    // from the result.
    AccountPrefsManager::SetPlayerProgressDto(
        std::make_shared<const GameShared::User::Data::PlayerProgressDto>(std::move(result.Progress)));
    AccountPrefsManager::SetZylRewardsReceivedOnWallet(
        {result.ZylRewardsReceivedOnWallet.begin(), result.ZylRewardsReceivedOnWallet.end()});

    // Needs the progress stored just above, whose id becomes the analytics user id.
    environment->SetAnalyticsUserId(std::to_string(AccountPrefsManager::PlayerProgressDto()->RivuruvId));

    co_await environment->CheckVip();
    if (token.IsCancellationRequested()) co_return;

    co_await environment->RefreshLoginMethods(token);
    if (token.IsCancellationRequested()) co_return;

    auto internalId = co_await environment->ResolveInternalId();
    if (token.IsCancellationRequested()) co_return;
    AccountPrefsManager::SetInternalId(std::move(internalId));

    Engine::Debug::Log(ProgressJson(*AccountPrefsManager::PlayerProgressDto()));

    // No token check follows, as this is the last step and the caller checks on return.
    co_await environment->SetUserDeviceSettings(AccountPrefsManager::PreferredLanguage());
}

// The loading cover goes up first, then the OnComplete handlers run, and the account manager is
// told last.
void AccountInfoState::CompleteFlow() {
    Engine::Debug::Log("AccountInfoState CompleteFlow");
    _screens->ShowLoading("loading", Core::UI::IScreenOperations::LoadingBackground::Image);
    OnComplete.Invoke();
    _environment->CompleteLoginFlow();
}

void AccountInfoState::Back() {
    RequestTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey);
}

void AccountInfoState::Logout() {
    std::weak_ptr<Core::Flow::FlowState> weakSelf = weak_from_this();
    // Locks the state when a button is pressed, not when the dialog opens, so an answer given
    // after the state is gone has no effect.
    const auto self = [weakSelf] { return std::static_pointer_cast<AccountInfoState>(weakSelf.lock()); };
    _environment->ShowDialogPopup(
        LogoutDialogPopupId,
        [self] {
            if (auto state = self()) state->_environment->ReturnToLogin();
        },
        [self] {
            if (auto state = self()) state->Back();
        });
}

// Has no close callback, so closing it leaves the flow where it is, unlike the error popup below.
void AccountInfoState::ShowAccountMigrationDone() {
    _screens->ShowInfoPopup("popup/done_migration_wallet_title", "popup/done_migration_wallet_text",
                            "popup/done_migration_wallet_yes", nullptr);
}

void AccountInfoState::ShowAccountMigrationError() {
    // Weak for the same reason as in ShowLoginFailed: the popup may outlast the state.
    std::weak_ptr<Core::Flow::FlowState> weakSelf = weak_from_this();
    _screens->ShowInfoPopup("popup/error_migration_wallet_title", "popup/error_migration_wallet_text",
                            "popup/error_migration_wallet_yes", [weakSelf] {
                                if (auto self = std::static_pointer_cast<AccountInfoState>(weakSelf.lock()))
                                    self->Back();
                            });
}

}  // namespace Meta::AccountManager::UIFlow::States
