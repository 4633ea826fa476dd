/*
 * Each call goes straight to the network facade, with no state, caching or retry added here. The
 * asynchronous methods are coroutines that await the facade's task, so a caller's task finishes
 * only after the facade's does. An exception from the facade surfaces where the caller awaits.
 */
#include "Gameplay/Location/GameLocationNetwork.h"

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Meta/NetworkManager/GameNetworkManager.h"

namespace Gameplay::Location {

// Hands out the facade's own clock by reference, so it must not be used after the facade is gone.
Meta::NetworkManager::ServerTime& GameLocationNetwork::ServerTime() {
    return _network.GetServerTimeClock();
}

// The id is taken by value so that the coroutine frame owns it across suspension; a reference
// could dangle once the caller's string is gone. The body reads _network through this object,
// which must therefore still exist when the body runs.
Tasks::Task<GameShared::Location::Data::LocationProgressDto> GameLocationNetwork::GetLocationProgressAsync(
    std::string locationId) {
    co_return co_await _network.GetLocationProgressAsync(std::move(locationId));
}

Tasks::Task<std::shared_ptr<GameShared::Location::Rpc::GetScenarioLocationsResponse>>
GameLocationNetwork::GetScenarioLocationsAsync() {
    // The response pointer is passed on unchecked.
    co_return co_await _network.GetScenarioLocationsAsync();
}

Tasks::Task<void> GameLocationNetwork::UseActionPointAsync(std::string locationId,
                                                           std::string actionPointId) {
    co_await _network.UseActionPointAsync(std::move(locationId), std::move(actionPointId));
}

#if RV_DEVELOPER_COMMANDS
// Exists only in builds with RV_DEVELOPER_COMMANDS, under the same condition as its declaration;
// the two must change together.
Tasks::Task<void> GameLocationNetwork::CheatSkipLocationAsync(std::string locationId) {
    co_await _network.CheatSkipLocationAsync(std::move(locationId));
}
#endif

Tasks::Task<void> GameLocationNetwork::TakeScenarioLocationRewardAsync(std::string locationId) {
    co_await _network.TakeScenarioLocationRewardAsync(std::move(locationId));
}

Tasks::Task<void> GameLocationNetwork::RemoveProtectionFromLocationAsync(std::string locationId) {
    co_await _network.RemoveProtectionFromLocationAsync(std::move(locationId));
}

Tasks::Task<void> GameLocationNetwork::RestartLocationAsync(std::string locationId) {
    co_await _network.RestartLocationAsync(std::move(locationId));
}

Tasks::Task<GameShared::Location::Data::CheckpointDto> GameLocationNetwork::UseLocationCheckpointAsync(
    std::string locationId) {
    co_return co_await _network.UseLocationCheckpointAsync(std::move(locationId));
}

Tasks::Task<void> GameLocationNetwork::FailEventLocationAsync(std::string locationId) {
    co_await _network.FailEventLocationAsync(std::move(locationId));
}

Tasks::Task<void> GameLocationNetwork::ScenarioPassAsync() {
    co_await _network.ScenarioPassAsync();
}

Tasks::Task<void> GameLocationNetwork::SetCustomizationAsync() {
    co_await _network.SetCustomizationAsync();
}

Tasks::Task<void> GameLocationNetwork::SetAvatarAsync() {
    co_await _network.SetAvatarAsync();
}

Tasks::Task<void> GameLocationNetwork::SetNftCardAsync() {
    co_await _network.SetNftCardAsync();
}

Tasks::Task<void> GameLocationNetwork::SetLocationCheckpointAsync(
    std::string locationId, GameShared::Config::SharedVector3 position) {
    // The id is moved because it is not needed again here, while the position is simply copied.
    co_await _network.SetLocationCheckpointAsync(std::move(locationId), position);
}

Tasks::Task<void> GameLocationNetwork::SetLocationPlayerPositionAsync(
    std::string locationId, GameShared::Config::SharedVector3 position) {
    co_await _network.SetLocationPlayerPositionAsync(std::move(locationId), position);
}

}  // namespace Gameplay::Location
