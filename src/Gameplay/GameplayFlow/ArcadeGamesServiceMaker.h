#pragma once

#include <memory>

namespace Core::Patterns {
class ServiceLocator;
}
namespace Gameplay::ArcadeGames {
class ArcadeGamesService;
}

namespace Gameplay::GameplayFlow {

// The arcade games service of the session: the server's arcade record and the "arcade_games" tuning, the
// app's assets manager, and its neighbours of the services made before it (the player, the reward grant,
// the alliances' popup blocker and the rooms' state).
std::shared_ptr<ArcadeGames::ArcadeGamesService> MakeArcadeGamesService(
    Core::Patterns::ServiceLocator& services);

}  // namespace Gameplay::GameplayFlow
