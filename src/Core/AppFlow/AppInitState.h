#pragma once

#include <chrono>

#include "Core/Flow/FlowState.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::AppFlow {

// The start-up: has App make the app-wide managers in their order (App::CreateManagers), in steps
// between which it prepares the audio, shows the intro, creates the start-up assets and waits; then it
// chooses the game server's host, checks a host override (test builds only), installs the protected
// credential store, loads the account preferences and the language, and asks for "ToLogin". After every
// wait the state ends quietly when its token is cancelled; an exception ends it with the error line
// "AppInitState SetupAsync catch exception ..." and the app stays on the intro.
class AppInitState final : public Flow::FlowState {
public:
    // The host override query is asked at most this often; the pause before each new query doubles from
    // the first one. When every query fails the default host is kept with a warning.
    static constexpr int MaxHostOverrideQueries = 4;
    static constexpr std::chrono::milliseconds FirstHostOverrideRetryPause{500};
    // A credential store that another process holds is tried this often, the pause before each new try
    // doubling from the first one; then the start-up error popup is shown and the start-up ends.
    static constexpr int MaxCredentialStoreAttempts = 4;
    static constexpr std::chrono::milliseconds FirstCredentialStoreRetryPause{500};
    static constexpr const char* StartErrorPopupId = "InfoPopup";
    static constexpr const char* StartErrorTitleKey = "popup/app_start_failed_title";
    static constexpr const char* StartErrorTextKey = "popup/app_start_failed_text";
    static constexpr const char* StartErrorButtonKey = "popup/app_start_failed_button";

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;

    Tasks::Task<void> SetupAsync(Tasks::CancellationToken token);
    // True when an override was applied.
    Tasks::Task<bool> TryOverrideHostAsync(Tasks::CancellationToken token);
    // Makes the store of the persistent data folder the process's credential store (a damaged one is set
    // aside and replaced by the store itself). While another process holds it, tries again as above; the
    // last failure shows the start-up error popup and is thrown on.
    Tasks::Task<void> InstallCredentialStoreAsync(Tasks::CancellationToken token);
};

}  // namespace Core::AppFlow
