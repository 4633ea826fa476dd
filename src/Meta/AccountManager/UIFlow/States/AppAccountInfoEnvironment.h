/*
 * Declares the environment that connects the account info state to the app's managers, so the
 * state itself depends on the interface alone. The state calls it in a fixed order: the loading
 * screen is opened first, the configuration is loaded before the sign-in, and the progress is
 * fetched before the tests and bundles that depend on it. The loading screen reference is the only
 * data an object keeps.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Meta/AccountManager/Intro/LoadAccountScreen.h"
#include "Meta/AccountManager/UIFlow/States/IAccountInfoEnvironment.h"

namespace Meta::AccountManager::UIFlow::States {

// The account info state's environment in the running app: App's global configuration, network manager,
// login services, analytics, asset system and screens, and App::AccountManager(). The loading screen is
// the screen element "LoadAccountScreen" with its progress bar and text.
class AppAccountInfoEnvironment final : public IAccountInfoEnvironment {
public:
    ~AppAccountInfoEnvironment() override;

    void ClearShopCaches() override;
    void ShowIntro() override;
    void HideIntro() override;
    void OpenLoadAccountScreen() override;
    void CloseLoadAccountScreen() override;
    // This and the three progress calls below have no effect while no loading screen is open.
    void SetLoadingText(const std::string& text) override;
    void StopVirtualProgress() override;
    void SetProgress(float progress) override;
    void StartVirtualProgress(float target, float seconds) override;

    Tasks::Task<bool> LoadSharedConfigRoot() override;
    // Reports expected failures as an outcome. A token cancelled during the wait for the link is
    // thrown as an exception instead.
    Tasks::Task<SignInOutcome> TryAuthorize(Tasks::CancellationToken token) override;
    Tasks::Task<void> Wait(std::chrono::milliseconds pause, Tasks::CancellationToken token) override;
    Tasks::Task<bool> LinkLoginMethod(LoginMethod method, Tasks::CancellationToken token) override;
    // First whether the transfer succeeded, then the new wallet address.
    Tasks::Task<std::pair<bool, std::string>> TransferProgressToFakeAccount() override;
    Tasks::Task<bool> AuthorizeWithPin(std::string pin) override;
    void MigrateLocalSave(const std::string& fromAddress, const std::string& toAddress) override;
    void InitializeAbTests(const std::vector<Services::Analytics::AbTestData>& tests) override;
    Tasks::Task<void> InitializeAssets(Tasks::CancellationToken token) override;
    Tasks::Task<void> PreloadGeneralBundles(bool includeClans, std::string analyticsKey,
                                            Tasks::CancellationToken token) override;

    Tasks::Task<void> SynchronizeWalletNfts() override;
    Tasks::Task<GetProgressResult> GetProgressOnLogin() override;
    void SetAnalyticsUserId(const std::string& userId) override;
    Tasks::Task<void> CheckVip() override;
    Tasks::Task<void> RefreshLoginMethods(Tasks::CancellationToken token) override;
    Tasks::Task<std::string> ResolveInternalId() override;
    // The string must stay alive until the task has ended.
    Tasks::Task<void> SetUserDeviceSettings(const std::string& language) override;

    void ShowMessagePopup(const std::string& screenId, const std::string& text, const std::string& button,
                          std::function<void()> onClose) override;
    void ShowDialogPopup(const std::string& screenId, std::function<void()> onYes,
                         std::function<void()> onNo) override;
    void CompleteLoginFlow() override;
    void ReportLoginFailed(const std::string& state) override;
    void ReturnToLogin() override;

private:
    // Set by OpenLoadAccountScreen. Read it through Get and check for null, as the methods here
    // do.
    Engine::Ref<LoadAccountScreen> _screen;
};

}  // namespace Meta::AccountManager::UIFlow::States
