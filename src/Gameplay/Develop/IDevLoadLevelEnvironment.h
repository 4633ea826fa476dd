#pragma once

// What the level loader of the tester menu reaches of the play session. Implemented by
// AppDevLoadLevelEnvironment over the session's services. Compiled only with the developer commands. Main
// thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math.h"
#include "Tasks/Task.h"

namespace Gameplay::Configuration::Actors {
class IActorConfiguration;
}

namespace Gameplay::Develop {

// One spawn point of a room scene: its world position and its Euler angles in degrees.
struct DevSpawnPoint {
    Engine::Vector3 position;
    Engine::Vector3 eulerAngles;
};

class IDevLoadLevelEnvironment {
public:
    virtual ~IDevLoadLevelEnvironment() = default;

    // The location manager's current location id ("" in the lobby).
    virtual std::string CurrentLocationId() const = 0;
    // Switches the lobby's tab bar to no tab.
    virtual void ClearLobbyTab() = 0;
    // The game flow's trip; whether it was made. Failures reach the caller.
    virtual Tasks::Task<bool> TryMoveToLocationAsync(std::string locationId,
                                                     std::optional<std::string> enterPointActorId,
                                                     std::string loadingLocalizationKey) = 0;
    // The points of the loaded scene's spawn points container; none when the scene holds no container.
    virtual std::optional<std::vector<DevSpawnPoint>> SpawnPoints() const = 0;
    // Creates the player's actor from configuration in the current location, takes its character and
    // camera, links the on-screen controls and turns the camera as the character's camera target looks.
    // std::runtime_error when the actor is not made.
    virtual void SpawnPlayer(
        std::shared_ptr<const Configuration::Actors::IActorConfiguration> configuration) = 0;
    // The player model's current location.
    virtual void SetPlayerCurrentLocation(const std::string& locationId) = 0;
};

}  // namespace Gameplay::Develop

#endif
