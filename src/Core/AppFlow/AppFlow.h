#pragma once

#include "Core/Flow/BaseFlow.h"
#include "Tasks/Cancellation.h"

namespace Core::AppFlow {

// The top-level flow of the application: start-up (AppInitState, the entry), login (LoginState) and a
// gameplay run (GameplayState). Built at once by the constructor; App runs it once its six services
// exist. token is the one the engine cancels when the App component is destroyed. Main thread.
class AppFlow final : public Flow::BaseFlow {
public:
    static constexpr const char* ToLoginTransitionKey = "ToLogin";
    static constexpr const char* ToGameplayTransitionKey = "ToGameplay";
    static constexpr const char* BackToLoginTransitionKey = "BackToLogin";

    explicit AppFlow(Tasks::CancellationToken token);

    // Makes App build and run this flow (App::SetAppFlowFactory).
    static void Register();
};

}  // namespace Core::AppFlow
