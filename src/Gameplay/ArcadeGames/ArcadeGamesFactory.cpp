/*
 * Builds the game object for a type from that type's static record; the flying game is also given
 * the service.
 */
#include "Gameplay/ArcadeGames/ArcadeGamesFactory.h"

#include "Gameplay/ArcadeGames/Dino/DinoGame.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatGame.h"

namespace Gameplay::ArcadeGames {

std::shared_ptr<IArcadeGame> ArcadeGamesFactory::CreateGame(
    GameShared::User::Data::ArcadeGameType gameType,
    const GameShared::Static::Core::ArcadeGamesStatic& arcadeGamesStatic, ArcadeGamesService& service) const {
    using GameShared::User::Data::ArcadeGameType;
    switch (gameType) {
        case ArcadeGameType::Dino:
            return std::make_shared<Dino::DinoGame>(arcadeGamesStatic.GetGame(ArcadeGameType::Dino));
        case ArcadeGameType::FlappyBat:
            return std::make_shared<FlappyBat::FlappyBatGame>(
                *arcadeGamesStatic.GetGame(ArcadeGameType::FlappyBat), service);
        // ArcadeGameType::None lands here too. ArcadeGamesService::StartGame tests the result for
        // null and logs an error, so a new type needs a case above before it can start.
        default:
            return nullptr;
    }
}

}  // namespace Gameplay::ArcadeGames
