#pragma once

#include <chrono>

#include "Core/Flow/FlowState.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::AppFlow {

// The start-up: has App make the app-wide managers in their order (App::CreateManagers), in steps
// between which it prepares the audio, shows the intro, creates the start-up assets and waits; then it
// chooses the game server's host, checks a host override (test builds only), loads the account
// preferences and the language, and asks for "ToLogin". After every wait the state ends quietly when its
// token is cancelled; an exception ends it with the error line "AppInitState SetupAsync catch exception
// ..." and the app stays on the intro.
class AppInitState final : public Flow::FlowState {
public:
    // The host override query is asked at most this often; the pause before each new query doubles from
    // the first one. When every query fails the default host is kept with a warning.
    static constexpr int MaxHostOverrideQueries = 4;
    static constexpr std::chrono::milliseconds FirstHostOverrideRetryPause{500};

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;

    Tasks::Task<void> SetupAsync(Tasks::CancellationToken token);
    // True when an override was applied.
    Tasks::Task<bool> TryOverrideHostAsync(Tasks::CancellationToken token);
};

}  // namespace Core::AppFlow
