#pragma once

#include "Core/Flow/UIState.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta::AccountManager::UIFlow::States {

// Confirms the migration of a wallet kept on the phone ("ConfirmMigrationDialogPopupView"): yes keeps a
// copy of the encrypted secrets under their own preference keys and returns to the login without the
// saved account; no and closing go back ("OnReturned"). Main thread.
class ConfirmMigrationState : public Core::Flow::UIState {
public:
    static constexpr const char* DialogId = "ConfirmMigrationDialogPopupView";

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    void OnMigrationConfirmClicked();
    void Back();
};

}  // namespace Meta::AccountManager::UIFlow::States
