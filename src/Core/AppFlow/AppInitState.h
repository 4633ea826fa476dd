#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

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
    // A store (preferences, credentials) that another process holds is tried this often, the pause before
    // each new try doubling from the first one; then the start-up error popup tells the player, and its
    // button starts the tries again. The start-up goes on once the store is free.
    static constexpr int MaxCredentialStoreAttempts = 4;
    static constexpr std::chrono::milliseconds FirstCredentialStoreRetryPause{500};
    // Once the popup tells of a busy store, how often the start tries it again by itself.
    static constexpr std::chrono::milliseconds StoreInUseRetryPause{1000};
    static constexpr const char* StartErrorPopupId = "InfoPopup";
    static constexpr const char* StartErrorTitleKey = "popup/app_start_failed_title";
    static constexpr const char* StartErrorTextKey = "popup/app_start_failed_text";
    static constexpr const char* StartErrorButtonKey = "popup/app_start_failed_button";
    // A write that found no space, wherever it was made after the start-up began: one message at a time.
    static constexpr const char* StorageFullPopupId = "InfoPopup";
    static constexpr const char* StorageFullTitleKey = "popup/storage_full_title";
    static constexpr const char* StorageFullTextKey = "popup/storage_full_text";
    static constexpr const char* StorageFullButtonKey = "popup/storage_full_button";

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;

    Tasks::Task<void> SetupAsync(Tasks::CancellationToken token);
    // True when an override was applied.
    Tasks::Task<bool> TryOverrideHostAsync(Tasks::CancellationToken token);
    // Makes the store of the persistent data folder the process's credential store (a damaged one is set
    // aside and replaced by the store itself). While another process holds it, waits as above.
    Tasks::Task<void> InstallCredentialStoreAsync(Tasks::CancellationToken token);
    // Calls `open` until it gives no busy reason, as above; `what` names the store in the log lines.
    Tasks::Task<void> OpenWhenFreeAsync(std::string what, std::function<std::optional<std::string>()> open,
                                        Tasks::CancellationToken token);
};

}  // namespace Core::AppFlow
