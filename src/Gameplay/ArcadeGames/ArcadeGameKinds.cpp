/*
 * Registers the arcade games' actions and scene components with the world's kind registry under
 * their text names.
 */
#include "Gameplay/ArcadeGames/ArcadeGameKinds.h"

#include "Engine/World/KindFields.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGameController.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatSceneObjects.h"
#include "Gameplay/ArcadeGames/ParallaxController.h"

namespace Gameplay::ArcadeGames {

// The factories capture copies of the activities pointer and the service accessor, so they do not
// depend on the caller's references after this call returns.
void RegisterArcadeGameKinds(
    Engine::World::KindRegistry& registry,
    const std::shared_ptr<Core::Gameplay::GameplaySystem::Actions::IRoomActivityEnvironment>& activities,
    const ArcadeGamesServiceAccessor& service) {
    using Core::Gameplay::InteractionSystem::IInteractionAction;
    using GameShared::User::Data::ArcadeGameType;
    // The start action carries the game to start as a field, read by enumerator name. A new game
    // type needs a row in this table to be selectable by name.
    registry
        .Object<StartArcadeGameAction, IInteractionAction>(
            "StartArcadeGameAction",
            [activities, service] { return std::make_shared<StartArcadeGameAction>(activities, service); })
        .Enum("_arcadeGameType", &StartArcadeGameAction::_arcadeGameType,
              {{"None", ArcadeGameType::None},
               {"FlappyBat", ArcadeGameType::FlappyBat},
               {"Dino", ArcadeGameType::Dino}});
    // Stopping needs no game type, since the service knows its active game, so no field is
    // registered.
    registry.Object<StopArcadeActiveGameAction, IInteractionAction>("StopArcadeActiveGameAction", [service] {
        return std::make_shared<StopArcadeActiveGameAction>(service);
    });
    registry.Component<FlappyBat::FlappyBatGameController>("FlappyBatGameController");
    registry.Component<FlappyBat::FlappyBatObstacle>("FlappyBatObstacle");
    registry.Component<FlappyBat::FlappyBatReward>("FlappyBatReward");
    registry.Component<ParallaxController>("ParallaxController");
}

}  // namespace Gameplay::ArcadeGames
