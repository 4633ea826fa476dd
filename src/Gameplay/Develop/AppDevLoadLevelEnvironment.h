#pragma once

// The level loader's side of the running play session: the location manager, the session's flow, tab bar,
// player character, camera and controls, the gameplay manager and the player model. Made by the
// developer-popup rows of the gameplay flow. Compiled only with the developer commands. Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <memory>

#include "Gameplay/Develop/IDevLoadLevelEnvironment.h"

namespace Core::Gameplay::GameplaySystem {
class IGameplayManager;
}
namespace Gameplay::GameplayFlow {
class IGameplaySession;
}
namespace Gameplay::Location {
class LocationManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Develop {

class AppDevLoadLevelEnvironment final : public IDevLoadLevelEnvironment {
public:
    struct Dependencies {
        std::shared_ptr<Location::LocationManager> locationManager;                    // required
        std::shared_ptr<::Core::Gameplay::GameplaySystem::IGameplayManager> gameplay;  // required
        std::shared_ptr<Player::PlayerInfo> playerInfo;                                // required
        std::weak_ptr<GameplayFlow::IGameplaySession> session;
    };

    // std::invalid_argument naming the first required part missing.
    explicit AppDevLoadLevelEnvironment(Dependencies dependencies);

    std::string CurrentLocationId() const override;
    // Nothing without a tab bar.
    void ClearLobbyTab() override;
    // std::logic_error once the session or its flow is gone.
    Tasks::Task<bool> TryMoveToLocationAsync(std::string locationId,
                                             std::optional<std::string> enterPointActorId,
                                             std::string loadingLocalizationKey) override;
    std::optional<std::vector<DevSpawnPoint>> SpawnPoints() const override;
    void SpawnPlayer(
        std::shared_ptr<const Configuration::Actors::IActorConfiguration> configuration) override;
    void SetPlayerCurrentLocation(const std::string& locationId) override;

private:
    Dependencies _dependencies;
};

}  // namespace Gameplay::Develop

#endif
