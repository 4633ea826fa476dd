/*
 * Runs an arcade mini-game as an awaitable room activity and stops the running one on request.
 * Both actions fetch the service through their accessor at the moment they run, so neither keeps a
 * service between runs. Starting asks the service for the game, subscribes to the current game's
 * completion event and suspends until that event resolves a task source. Stopping just forwards to
 * the service and does nothing without one.
 */
#include "Gameplay/ArcadeGames/InteractionActions/ArcadeGameActions.h"

#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Gameplay/ArcadeGames/ArcadeGamesService.h"
#include "Tasks/TaskCompletionSource.h"
#include "Utils/Extensions/SceneObjectExtensions.h"

namespace Gameplay::ArcadeGames {

StartArcadeGameAction::StartArcadeGameAction(
    std::shared_ptr<Core::Gameplay::GameplaySystem::Actions::IRoomActivityEnvironment> environment,
    ArcadeGamesServiceAccessor service)
    : OnlineRoomActivityAction(std::move(environment)), _service(std::move(service)) {}

Tasks::Task<StartArcadeGameAction::ActionResult> StartArcadeGameAction::ExecuteActivity(
    Core::Gameplay::InteractionSystem::InteractEventArgs, Tasks::CancellationToken) {
    auto service = _service ? _service() : nullptr;
    if (!service) throw std::logic_error("StartArcadeGameAction: no arcade games service");
    Tasks::TaskCompletionSource<bool> completion;
    service->StartGame(_arcadeGameType);
    const auto game = service->CurrentGame();
    if (!game) throw std::logic_error("StartArcadeGameAction: no game is running");
    // When another game was already running, this waits for that one.
    auto subscription = std::make_shared<Engine::Subscription>();
    *subscription = game->OnGameComplete.Subscribe([completion, subscription](IArcadeGame*) mutable {
        // The handler drops its own subscription on the first completion. It reaches it through a
        // shared pointer because the subscription is assigned only after this lambda has been
        // built.
        subscription->Unsubscribe();
        completion.TrySetResult(true);
    });
    // The coroutine stays suspended here until the handler above sets the result, so Done is
    // returned after the completion event and not after the start.
    co_await completion.Task();
    co_return ActionResult::Done;
}

void StartArcadeGameAction::OnValidate(Engine::GameObject* gameObject) {
    if (_arcadeGameType != GameShared::User::Data::ArcadeGameType::None) return;
    if (Utils::Extensions::SceneObjectExtensions::IsBasePrafab(gameObject)) return;
    Engine::Debug::LogError(Engine::Format("{0} {1} is None {2}", "StartArcadeGameAction", "_arcadeGameType",
                                           gameObject ? gameObject->Name() : std::string("null")));
}

Tasks::Task<void> StopArcadeActiveGameAction::Execute(Core::Gameplay::InteractionSystem::InteractEventArgs,
                                                      Tasks::CancellationToken) {
    if (auto service = _service ? _service() : nullptr) service->StopActiveGame();
    co_return;
}

}  // namespace Gameplay::ArcadeGames
