#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Gameplay/ArcadeGames/ArcadeGamesConfigs.h"
#include "Gameplay/ArcadeGames/ArcadeGamesFactory.h"
#include "Gameplay/ArcadeGames/IArcadeGame.h"
#include "Gameplay/ArcadeGames/IArcadeGamesEnvironment.h"
#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Wire/WireTypes.h"

namespace Core::Data::AssetsManager {
class AssetsManager;
}
namespace Engine {
class RandomSource;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::ArcadeGames {

// Runs the arcade mini-games, at most one at a time: started by a spot's interaction action, stopped by the
// game's exit, the stop action or leaving the online room. While a game runs the location HUD panels are
// hidden and the alliance popups held back; once play begins the game's camera is the base camera. Keeps
// the limit of rewarded plays per period. Main thread.
class ArcadeGamesService final : public ::Core::IDisposable {
public:
    struct Dependencies {
        // The single static record (required).
        std::shared_ptr<const GameShared::Static::Core::ArcadeGamesStatic> arcadeGamesStatic;
        std::shared_ptr<ArcadeGamesModuleConfig> arcadeGamesModuleConfig;
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        std::shared_ptr<IArcadeGamesEnvironment> environment;
        // Creates the games' scene objects; outlives the service.
        Core::Data::AssetsManager::AssetsManager* assetsManager = nullptr;
        // The flying mini-game's tuning, read when a game is made.
        std::function<GameShared::Static::Core::FlappyBatClientConfig()> flappyBatClientConfig;
        // The pillar gaps' draws; nullptr: the engine's shared source.
        Engine::RandomSource* random = nullptr;
    };

    // The rooms service's leaving state.
    static constexpr int LeavingRoomState = 4;

    // std::invalid_argument without the static record, the player or the environment.
    explicit ArcadeGamesService(Dependencies dependencies);
    ~ArcadeGamesService() override;

    void StartGame(GameShared::User::Data::ArcadeGameType gameType);
    void StopActiveGame();
    // (available, rest): a rewarded play is available, else the shortest wait until one is.
    std::pair<bool, Wire::TimeSpan> CheckRewardsAvailability();
    void ShowRewardsUnavailablePopup(Wire::TimeSpan restTime);
    void UpdateLastRewardTimeFromCurrent();
    void SwitchToArcadeGameCameras();
    void SwitchToStandartCameras();
    void HideMainGameplayUI();
    void ShowMainGameplayUI();
    void OnInternetErrorShown(bool isShown);
    void OnlineRoomsStateChanged(int oldState, int newState);
    void Dispose() override;

    const std::shared_ptr<IArcadeGame>& CurrentGame() const { return _currentGame; }
    const std::shared_ptr<ArcadeGamesModuleConfig>& GetArcadeGamesModuleConfig() const {
        return _arcadeGamesModuleConfig;
    }
    bool CanShowRewardsAvailabilityPopup() const { return _canShowRewardsAvailabilityPopup; }

    IArcadeGamesEnvironment& Environment() const { return *_environment; }
    const std::shared_ptr<IArcadeGamesEnvironment>& EnvironmentPtr() const { return _environment; }
    Core::Data::AssetsManager::AssetsManager* AssetsManager() const { return _assetsManager; }
    GameShared::Static::Core::FlappyBatClientConfig FlappyBatClientConfig() const;
    Engine::RandomSource& Random() const;

    // The HUD panels hidden while a game runs, in their order.
    static const std::vector<std::string>& MainGameplayPanels();

private:
    std::shared_ptr<const GameShared::Static::Core::ArcadeGamesStatic> _arcadeGamesStatic;
    ArcadeGamesFactory _arcadeGamesFactory;
    std::shared_ptr<ArcadeGamesModuleConfig> _arcadeGamesModuleConfig;
    std::shared_ptr<IArcadeGamesEnvironment> _environment;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    Engine::Transform* _controllerTransform = nullptr;
    std::shared_ptr<IArcadeGame> _currentGame;
    bool _canShowRewardsAvailabilityPopup = false;
    Core::Data::AssetsManager::AssetsManager* _assetsManager;
    std::function<GameShared::Static::Core::FlappyBatClientConfig()> _flappyBatClientConfig;
    Engine::RandomSource* _random;
    Engine::Subscription _roomsStateSubscription;
    Engine::Subscription _internetErrorSubscription;
};

// hh:mm:ss of the hours, minutes and seconds parts (whole days dropped).
std::string FormatRestTime(Wire::TimeSpan restTime);

}  // namespace Gameplay::ArcadeGames
