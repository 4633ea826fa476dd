#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Meta/AccountManager/LoginMethod.h"
#include "Meta/AccountManager/Results/GetProgressResult.h"
#include "Services/Analytics/AbTestData.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager::UIFlow::States {

// How the sign-in and socket authorisation ended.
enum class SignInOutcome {
    Ready,            // the socket is authorised
    PinForgotten,     // the player declared the PIN forgotten: the return to the login is under way
    IncorrectWallet,  // the wallet that signed in is not the saved one
    Failed,           // any other reason
};

// What the account info state reaches outside itself: the configuration root, the server connection,
// the login services, the wallet, analytics, the asset system, the local save, the screens and the
// account manager. AppAccountInfoEnvironment is the app's; tests give scripted ones. Main thread; the
// tasks fail with the failure of the service they reach.
class IAccountInfoEnvironment {
public:
    virtual ~IAccountInfoEnvironment() = default;

    // ---- entry and exit ----
    virtual void ClearShopCaches() = 0;
    virtual void ShowIntro() = 0;
    virtual void HideIntro() = 0;
    // The account loading screen ("LoadAccountScreen"): its bar and its text.
    virtual void OpenLoadAccountScreen() = 0;
    virtual void CloseLoadAccountScreen() = 0;
    virtual void SetLoadingText(const std::string& text) = 0;
    virtual void StopVirtualProgress() = 0;
    virtual void SetProgress(float progress) = 0;
    virtual void StartVirtualProgress(float target, float seconds) = 0;

    // ---- the loading sequence ----
    // Downloads the configuration root and builds the static game data from it; false when it failed.
    virtual Tasks::Task<bool> LoadSharedConfigRoot() = 0;
    // Signs in and authorises the socket. A link that another authorisation or a restart of the link is
    // still bringing up is waited for, as a call waits for the link; a cancelled token ends the wait
    // (OperationCanceledException).
    virtual Tasks::Task<SignInOutcome> TryAuthorize(Tasks::CancellationToken token) = 0;
    // A pause of game time; a cancelled token ends it (OperationCanceledException).
    virtual Tasks::Task<void> Wait(std::chrono::milliseconds pause, Tasks::CancellationToken token) = 0;
    virtual Tasks::Task<bool> LinkLoginMethod(LoginMethod method, Tasks::CancellationToken token) = 0;
    // The guest progress moved to a new account: success and its wallet address.
    virtual Tasks::Task<std::pair<bool, std::string>> TransferProgressToFakeAccount() = 0;
    virtual Tasks::Task<bool> AuthorizeWithPin(std::string pin) = 0;
    virtual void MigrateLocalSave(const std::string& fromAddress, const std::string& toAddress) = 0;
    virtual void InitializeAbTests(const std::vector<Services::Analytics::AbTestData>& tests) = 0;
    virtual Tasks::Task<void> InitializeAssets(Tasks::CancellationToken token) = 0;
    // Downloads the general bundles (and the clan ones), driving the loading bar and its text.
    virtual Tasks::Task<void> PreloadGeneralBundles(bool includeClans, std::string analyticsKey,
                                                    Tasks::CancellationToken token) = 0;

    // ---- the progress ----
    virtual Tasks::Task<void> SynchronizeWalletNfts() = 0;
    virtual Tasks::Task<GetProgressResult> GetProgressOnLogin() = 0;
    virtual void SetAnalyticsUserId(const std::string& userId) = 0;
    virtual Tasks::Task<void> CheckVip() = 0;
    virtual Tasks::Task<void> RefreshLoginMethods(Tasks::CancellationToken token) = 0;
    virtual Tasks::Task<std::string> ResolveInternalId() = 0;
    virtual Tasks::Task<void> SetUserDeviceSettings(const std::string& language) = 0;

    // ---- popups and the account manager ----
    // The standard message popup under screenId with a text key, a button key and a close action.
    virtual void ShowMessagePopup(const std::string& screenId, const std::string& text,
                                  const std::string& button, std::function<void()> onClose) = 0;
    // The dialog popup under screenId with its own texts, yes and no and the Info icon.
    virtual void ShowDialogPopup(const std::string& screenId, std::function<void()> onYes,
                                 std::function<void()> onNo) = 0;
    virtual void CompleteLoginFlow() = 0;
    // A loading step failed: the account manager's login error popup and the restart of the login.
    virtual void ReportLoginFailed(const std::string& state) = 0;
    virtual void ReturnToLogin() = 0;
};

}  // namespace Meta::AccountManager::UIFlow::States
