#pragma once

#include <memory>

#include "Gameplay/ArcadeGames/IArcadeGame.h"
#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"

namespace Gameplay::ArcadeGames {

class ArcadeGamesService;

// Makes the game of a type; nullptr for a type without one.
class ArcadeGamesFactory {
public:
    std::shared_ptr<IArcadeGame> CreateGame(
        GameShared::User::Data::ArcadeGameType gameType,
        const GameShared::Static::Core::ArcadeGamesStatic& arcadeGamesStatic,
        ArcadeGamesService& service) const;
};

}  // namespace Gameplay::ArcadeGames
