/*
 * Adapts the game's network facade to ILocationNetwork, so that the location code can depend on
 * the interface alone. Callers reach the overrides through that interface, and each one forwards
 * to the single facade given at construction.
 */
#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Location/LocationEnvironmentTypes.h"

namespace Meta::NetworkManager {
// A forward declaration is enough because only a reference is stored; the source file includes the
// full definition.
class GameNetworkManager;
}

namespace Gameplay::Location {

// The location manager's server calls over the game's network facade, which must outlive it.
class GameLocationNetwork final : public ILocationNetwork {
public:
    // Explicit, so a facade never turns into this adapter by implicit conversion.
    explicit GameLocationNetwork(Meta::NetworkManager::GameNetworkManager& network) : _network(network) {}

    Meta::NetworkManager::ServerTime& ServerTime() override;
    Tasks::Task<GameShared::Location::Data::LocationProgressDto> GetLocationProgressAsync(
        std::string locationId) override;
    Tasks::Task<std::shared_ptr<GameShared::Location::Rpc::GetScenarioLocationsResponse>>
    GetScenarioLocationsAsync() override;
    Tasks::Task<void> UseActionPointAsync(std::string locationId, std::string actionPointId) override;
#if RV_DEVELOPER_COMMANDS
    // Being an override, this compiles only if the interface declares the method under the same
    // build condition.
    Tasks::Task<void> CheatSkipLocationAsync(std::string locationId) override;
#endif
    Tasks::Task<void> TakeScenarioLocationRewardAsync(std::string locationId) override;
    Tasks::Task<void> RemoveProtectionFromLocationAsync(std::string locationId) override;
    Tasks::Task<void> RestartLocationAsync(std::string locationId) override;
    Tasks::Task<GameShared::Location::Data::CheckpointDto> UseLocationCheckpointAsync(
        std::string locationId) override;
    Tasks::Task<void> FailEventLocationAsync(std::string locationId) override;
    Tasks::Task<void> ScenarioPassAsync() override;
    Tasks::Task<void> SetCustomizationAsync() override;
    Tasks::Task<void> SetAvatarAsync() override;
    Tasks::Task<void> SetNftCardAsync() override;
    Tasks::Task<void> SetLocationCheckpointAsync(std::string locationId,
                                                 GameShared::Config::SharedVector3 position) override;
    Tasks::Task<void> SetLocationPlayerPositionAsync(std::string locationId,
                                                     GameShared::Config::SharedVector3 position) override;

private:
    // Not owned. As a reference it is never null and cannot be pointed at another facade, which
    // also rules out assigning one adapter to another.
    Meta::NetworkManager::GameNetworkManager& _network;
};

}  // namespace Gameplay::Location
