#pragma once

#include "Core/Flow/UIState.h"
#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Widgets.h"

namespace Meta::AccountManager::UIFlow::States {

// The start screen of the login: the intro scene, the minimum version check behind the start-loading
// popup, then by the saved account the continue button, the migration popup of a wallet kept on the phone,
// or the start panel that offers an import or a guest account. Requests "OnHasAccount",
// "OnMigrationRequired", "OnMigrationGuestRequired", "OnLoginRequired" or "OnGuestAccount". Main thread.
class IntroState : public Core::Flow::UIState {
public:
    static constexpr const char* CheckingVersionTerm = "account/loading_step_checking_version";
    static constexpr const char* StartLoadingPopupId = "StartLoadingPopupView";
    static constexpr const char* StartPanelId = "StartPanel";
    static constexpr const char* ContinueButtonId = "ContinueButton";
    static constexpr const char* PrivacyPolicyButtonId = "PrivacyPolicyButton";
    static constexpr const char* LanguageSelectButtonId = "LanguageSelectButton";

    IntroState();
    ~IntroState() override;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    // The start-loading popup over the version check; the popup is hidden unless token was cancelled.
    Tasks::Task<void> CheckStartConfigs(Tasks::CancellationToken token);
    // The account manager's check (its result is not needed here: an old app has the update popup up),
    // then the connection error popup goes.
    static Tasks::Task<void> CheckForAppVersion(Tasks::CancellationToken token);
    // Builds and opens the screens of the saved account; a failure is logged and the state stays.
    void ShowStartScreen();
    // The saved wallet address is not empty.
    static bool IsAccountExist();

    void OnContinueClicked();
    void OnMigrationClicked();
    void LinkAccount();
    void OnPlayAsGuest();

    ::UI::UIElements::BaseUIButton* ContinueButton() const { return continueButton.Get(); }

private:
    void ShowStartScreenElements();

    Engine::Ref<::UI::UIElements::BaseUIButton> continueButton;
    Engine::Action<> _continue;
};

}  // namespace Meta::AccountManager::UIFlow::States
