#pragma once

// The arcade spot's actions: start a mini-game and wait until it completes, and stop the running one.

#include <functional>
#include <memory>

#include "Core/Gameplay/GameplaySystem/Actions/OnlineRoomActivityAction.h"
#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Network/GameShared/User/Data/ArcadeGameType.h"

namespace Gameplay::ArcadeGames {

class ArcadeGamesService;

// The session's arcade games service when the action runs; nullptr outside a session.
using ArcadeGamesServiceAccessor = std::function<std::shared_ptr<ArcadeGamesService>()>;

// Starts the authored game and completes once it has ended; the base brings the player back into the
// room he was in. Fails at once (std::logic_error) when no game runs after the start request.
class StartArcadeGameAction final : public Core::Gameplay::GameplaySystem::Actions::OnlineRoomActivityAction {
public:
    StartArcadeGameAction(
        std::shared_ptr<Core::Gameplay::GameplaySystem::Actions::IRoomActivityEnvironment> environment,
        ArcadeGamesServiceAccessor service);

    // Authored.
    GameShared::User::Data::ArcadeGameType _arcadeGameType = GameShared::User::Data::ArcadeGameType::None;

protected:
    Tasks::Task<ActionResult> ExecuteActivity(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                                              Tasks::CancellationToken token) override;
    // Logs "{0} {1} is None {2}" for an unset type outside base templates.
    void OnValidate(Engine::GameObject* gameObject) override;

private:
    ArcadeGamesServiceAccessor _service;
};

class StopArcadeActiveGameAction final : public Core::Gameplay::InteractionSystem::InteractionActionBase {
public:
    explicit StopArcadeActiveGameAction(ArcadeGamesServiceAccessor service) : _service(std::move(service)) {}

    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject*) override {}

private:
    ArcadeGamesServiceAccessor _service;
};

}  // namespace Gameplay::ArcadeGames
