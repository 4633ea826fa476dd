// The location calls of the facade: each awaits its LocationHandler operation and hands back its result;
// the scenario list also sets the server clock.

#include <utility>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/LocationHandler.h"

namespace Meta::NetworkManager {

using GameShared::Config::SharedVector3;
using GameShared::Config::SkillId;
using GameShared::Location::Data::ClientVariable;
using GameShared::User::Data::AdWatchedData;

// Routes location calls to _locationHandler, almost all by returning the handler's task directly
// without a coroutine of their own. Strings, lists and ad data arrive by value and are moved on,
// so the facade keeps no copy of what was sent. GetScenarioLocationsAsync is the exception: it has
// to wait for the answer in order to update the clock. No call checks its ids or numbers here, so
// they reach the handler exactly as the caller gave them.
Tasks::Task<void> GameNetworkManager::SetDamageProtectionAsync(
    std::string locationId, GameShared::User::Data::DamageType damageType) {
    return _locationHandler->SetDamageProtectionAsync(std::move(locationId), damageType);
}
Tasks::Task<void> GameNetworkManager::RemoveProtectionFromLocationAsync(std::string locationId) {
    return _locationHandler->RemoveProtectionFromLocationAsync(std::move(locationId));
}
Tasks::Task<GameShared::Location::Data::LocationProgressDto> GameNetworkManager::GetLocationProgressAsync(
    std::string locationId) {
    return _locationHandler->GetLocationProgressAsync(std::move(locationId));
}
// Both ids are strings, location first and victim second. Swapping them still compiles, and the
// same holds for the other calls here that take a location id with a second id.
Tasks::Task<void> GameNetworkManager::BiteLocationVictimAsync(std::string locationId, std::string victimId) {
    return _locationHandler->BiteLocationVictimAsync(std::move(locationId), std::move(victimId));
}
// healthLeft comes before aidKitsUsed and both have the same type: 40 health left after using 2
// kits is passed as 40, 2. An empty adWatchedData stays empty when moved, so the handler can still
// tell a call without ad data from one with it.
Tasks::Task<void> GameNetworkManager::KillLocationEnemyAsync(std::string locationId, std::string enemyId,
                                                             std::uint32_t healthLeft,
                                                             std::uint32_t aidKitsUsed,
                                                             std::optional<AdWatchedData> adWatchedData) {
    return _locationHandler->KillLocationEnemyAsync(std::move(locationId), std::move(enemyId), healthLeft,
                                                    aidKitsUsed, std::move(adWatchedData));
}
// Takes the same ids and counts as KillLocationEnemyAsync, in the same order, but has no place for
// ad data.
Tasks::Task<void> GameNetworkManager::FailLocationBattleAsync(std::string locationId, std::string enemyId,
                                                              std::uint32_t healthLeft,
                                                              std::uint32_t aidKitsUsed) {
    return _locationHandler->FailLocationBattleAsync(std::move(locationId), std::move(enemyId), healthLeft,
                                                     aidKitsUsed);
}
Tasks::Task<void> GameNetworkManager::TakeLocationItemAsync(std::string locationId, std::string itemId) {
    return _locationHandler->TakeLocationItemAsync(std::move(locationId), std::move(itemId));
}
Tasks::Task<void> GameNetworkManager::UseActionPointAsync(std::string locationId, std::string actionPointId) {
    return _locationHandler->UseActionPointAsync(std::move(locationId), std::move(actionPointId));
}
Tasks::Task<void> GameNetworkManager::UseInteractiveObjectAsync(std::string locationId,
                                                                std::string interactiveObjectId) {
    return _locationHandler->UseInteractiveObjectAsync(std::move(locationId), std::move(interactiveObjectId));
}
Tasks::Task<void> GameNetworkManager::DestroyActorAsync(std::string locationId, std::string actorId) {
    return _locationHandler->DestroyActorAsync(std::move(locationId), std::move(actorId));
}
// The skill id sits between the two strings, so unlike the calls with two adjacent ids, mixing up
// skill and actor is likely to be noticed by the compiler only if their types do not convert.
Tasks::Task<void> GameNetworkManager::UseSkillOnLocationAsync(std::string locationId, SkillId skillId,
                                                              std::string actorId) {
    return _locationHandler->UseSkillOnLocationAsync(std::move(locationId), std::move(skillId),
                                                     std::move(actorId));
}
// Has the same parameters as SetLocationCheckpointAsync but reaches a different handler operation,
// so one cannot stand in for the other.
Tasks::Task<void> GameNetworkManager::SetLocationPlayerPositionAsync(std::string locationId,
                                                                     SharedVector3 position) {
    return _locationHandler->SetLocationPlayerPositionAsync(std::move(locationId), position);
}
Tasks::Task<void> GameNetworkManager::RestartLocationAsync(std::string locationId) {
    return _locationHandler->RestartLocationAsync(std::move(locationId));
}
#if RV_DEVELOPER_COMMANDS
// Exists only in builds where RV_DEVELOPER_COMMANDS is non-zero. SkipLocationAsync below is
// outside the guard and calls its own handler operation, so code that must build without the macro
// has to use that one.
Tasks::Task<void> GameNetworkManager::CheatSkipLocationAsync(std::string locationId) {
    return _locationHandler->CheatSkipLocationAsync(std::move(locationId));
}
#endif
Tasks::Task<void> GameNetworkManager::SkipLocationAsync(std::string locationId) {
    return _locationHandler->SkipLocationAsync(std::move(locationId));
}

// A coroutine, since the time has to be read from the answer before the caller gets it. A null
// response is returned as null, so callers must test the pointer. If the handler's task throws,
// the exception leaves at the co_await and the clock keeps its earlier value.
Tasks::Task<std::shared_ptr<GameShared::Location::Rpc::GetScenarioLocationsResponse>>
GameNetworkManager::GetScenarioLocationsAsync() {
    auto response = co_await _locationHandler->GetScenarioLocationsAsync();
    // Only a successful answer moves the clock, whatever its list holds; a nil one carries no time.
    if (response) ServerTime().SetTime(response->ServerTimeNow);
    // Naming the whole local lets co_return move the shared pointer, so no std::move is needed
    // here.
    co_return response;
}

Tasks::Task<void> GameNetworkManager::ScenarioPassAsync() {
    return _locationHandler->ScenarioPassAsync();
}
Tasks::Task<void> GameNetworkManager::BuyScenarioFullInfoAsync(std::string locationId) {
    return _locationHandler->BuyScenarioFullInfoAsync(std::move(locationId));
}
Tasks::Task<void> GameNetworkManager::TakeScenarioLocationRewardAsync(std::string locationId) {
    return _locationHandler->TakeScenarioLocationRewardAsync(std::move(locationId));
}
// The first argument is a scenario id, while TakeScenarioLocationRewardAsync just above takes a
// location id. Both are strings, so passing the wrong one compiles. The ad data is required here,
// not optional as in KillLocationEnemyAsync.
Tasks::Task<void> GameNetworkManager::TakeScenarioLocationAdRewardAsync(std::string scenarioId,
                                                                        AdWatchedData adWatchedData) {
    return _locationHandler->TakeScenarioLocationAdRewardAsync(std::move(scenarioId),
                                                               std::move(adWatchedData));
}
Tasks::Task<void> GameNetworkManager::FailEventLocationAsync(std::string locationId) {
    return _locationHandler->FailEventLocationAsync(std::move(locationId));
}
Tasks::Task<void> GameNetworkManager::UseRivuruvSenseAsync() {
    return _locationHandler->UseRivuruvSenseAsync();
}
// spendBlood keeps its two states on the way through: an empty optional is not turned into 0, and
// an explicit 0 is not turned into empty. The two lists share one type, so their order is the only
// thing that separates them: variables first, globalVariables second.
Tasks::Task<void> GameNetworkManager::SetLocationDialogAsync(std::string locationId, std::string dialogId,
                                                             std::optional<std::uint32_t> spendBlood,
                                                             Wire::List<ClientVariable> variables,
                                                             Wire::List<ClientVariable> globalVariables) {
    return _locationHandler->SetLocationDialogAsync(std::move(locationId), std::move(dialogId), spendBlood,
                                                    std::move(variables), std::move(globalVariables));
}
Tasks::Task<void> GameNetworkManager::SetLocationCheckpointAsync(std::string locationId,
                                                                 SharedVector3 position) {
    return _locationHandler->SetLocationCheckpointAsync(std::move(locationId), position);
}
// Unlike SetLocationCheckpointAsync, which takes a position and yields nothing, this needs only
// the location id and yields the checkpoint data. The facade does not apply that data itself;
// acting on it is left to the caller.
Tasks::Task<GameShared::Location::Data::CheckpointDto> GameNetworkManager::UseLocationCheckpointAsync(
    std::string locationId) {
    return _locationHandler->UseLocationCheckpointAsync(std::move(locationId));
}
// The quest id is passed along with its location id; the facade does not look up one from the
// other, so the caller must supply a matching pair.
Tasks::Task<void> GameNetworkManager::TakeLocationQuestRewardAsync(std::string locationId,
                                                                   std::string questId) {
    return _locationHandler->TakeLocationQuestRewardAsync(std::move(locationId), std::move(questId));
}

}  // namespace Meta::NetworkManager
