#pragma once

// The arcade mini-games' kinds: the machine's start and stop actions (the start is a room activity) and the
// flying game's scene components.

#include <memory>

#include "Gameplay/ArcadeGames/InteractionActions/ArcadeGameActions.h"

namespace Engine::World {
class KindRegistry;
}

namespace Gameplay::ArcadeGames {

void RegisterArcadeGameKinds(
    Engine::World::KindRegistry& registry,
    const std::shared_ptr<Core::Gameplay::GameplaySystem::Actions::IRoomActivityEnvironment>& activities,
    const ArcadeGamesServiceAccessor& service);

}  // namespace Gameplay::ArcadeGames
