/*
 * Wires the three states so that start-up leads to login, and login and gameplay then alternate;
 * Register hands App the factory that builds this flow around a given token.
 */
#include "Core/AppFlow/AppFlow.h"

#include <memory>

#include "Core/App.h"
#include "Core/AppFlow/AppInitState.h"
#include "Core/AppFlow/GameplayState.h"
#include "Core/AppFlow/LoginState.h"

namespace Core::AppFlow {

AppFlow::AppFlow(Tasks::CancellationToken token) : BaseFlow(std::move(token)) {
    auto appInitState = CreateState<AppInitState>();
    auto loginState = CreateState<LoginState>();
    auto gameplayState = CreateState<GameplayState>();
    appInitState->AddTransition(ToLoginTransitionKey, loginState);
    loginState->AddTransition(ToGameplayTransitionKey, gameplayState);
    // No transition leads back to appInitState, so a return to login does not repeat the start-up.
    gameplayState->AddTransition(BackToLoginTransitionKey, loginState);
    SetEntryState(appInitState);
}

void AppFlow::Register() {
    App::SetAppFlowFactory([](Tasks::CancellationToken token) -> std::shared_ptr<Flow::BaseFlow> {
        return std::make_shared<AppFlow>(std::move(token));
    });
}

}  // namespace Core::AppFlow
