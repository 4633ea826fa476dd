#pragma once

// The records and small interfaces that the location manager's environments speak in: the server's
// location calls, the online rooms' state, a location's quests as the manager reads them, the scene object
// and the screen flow of a loaded location, a shown loading screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Debug.h"
#include "Engine/Math.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/Configuration/LocationSceneConfig.h"
#include "Gameplay/Location/LocationData/LocationScenario.h"
#include "Gameplay/Location/TemporaryLocationState.h"
#include "Meta/NetworkManager/ServerTime.h"
#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Location/Data/LocationProgressDto.h"
#include "Network/GameShared/Location/Rpc/GetScenarioLocationsResponse.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::CharacterControl {
class PlayerCharacterController;
}
namespace Gameplay::Lobby::Map {
class IMapDestination;
struct MapItemConfig;
}  // namespace Gameplay::Lobby::Map
namespace Gameplay::Shop::Configs {
class InAppProductConfig;
}
namespace GameShared::Static::Location {
class LocationStatic;
}

namespace Gameplay::Location {

// The server's location commands; server refusals end the tasks with GameShared::ExceptionWithCode.
class ILocationNetwork {
public:
    virtual ~ILocationNetwork() = default;
    virtual Meta::NetworkManager::ServerTime& ServerTime() = 0;
    virtual Tasks::Task<GameShared::Location::Data::LocationProgressDto> GetLocationProgressAsync(
        std::string locationId) = 0;
    // nullptr when the server answered with no record.
    virtual Tasks::Task<std::shared_ptr<GameShared::Location::Rpc::GetScenarioLocationsResponse>>
    GetScenarioLocationsAsync() = 0;
    virtual Tasks::Task<void> UseActionPointAsync(std::string locationId, std::string actionPointId) = 0;
#if RV_DEVELOPER_COMMANDS
    virtual Tasks::Task<void> CheatSkipLocationAsync(std::string locationId) = 0;
#endif
    virtual Tasks::Task<void> TakeScenarioLocationRewardAsync(std::string locationId) = 0;
    virtual Tasks::Task<void> RemoveProtectionFromLocationAsync(std::string locationId) = 0;
    virtual Tasks::Task<void> RestartLocationAsync(std::string locationId) = 0;
    virtual Tasks::Task<GameShared::Location::Data::CheckpointDto> UseLocationCheckpointAsync(
        std::string locationId) = 0;
    virtual Tasks::Task<void> FailEventLocationAsync(std::string locationId) = 0;
    virtual Tasks::Task<void> ScenarioPassAsync() = 0;
    virtual Tasks::Task<void> SetCustomizationAsync() = 0;
    virtual Tasks::Task<void> SetAvatarAsync() = 0;
    virtual Tasks::Task<void> SetNftCardAsync() = 0;
    virtual Tasks::Task<void> SetLocationCheckpointAsync(std::string locationId,
                                                         GameShared::Config::SharedVector3 position) = 0;
    virtual Tasks::Task<void> SetLocationPlayerPositionAsync(std::string locationId,
                                                             GameShared::Config::SharedVector3 position) = 0;
};

// The online rooms' state, as the trip checks it.
enum class OnlineRoomsState : int {
    NotInRoom = 0,
    SearchingForRoom = 1,
    LoadingRoom = 2,
    InRoom = 3,
    LeavingRoom = 4,
    InBattle = 5,
    ExitingFromPvp = 6,
    ReconnectingInPvP = 7
};

// One quest of a location as the location manager reads it.
struct LocationQuestInfo {
    std::string ID;
    bool IsVisible = false;
    // MissionCategory Quest (not Mission) and MandatoryCategory Main.
    bool IsQuest = false;
    bool IsMain = false;
    // MandatoryCategory Secondary: a side quest (an Event quest is neither).
    bool IsSide = false;
    bool Completed = false;
    bool RewardTaken = false;
    bool HasReward = false;
    std::vector<Items::InventoryItemPair> RewardItems;
    // Its complete actions hold the complete-location action.
    bool CompletesLocation = false;
    // The name of the kind of its condition (e.g. "CollectLocationItemsQuestCondition"); empty without one.
    std::string ConditionType;
    // The actor of its interact-with-actor condition; empty for a condition of another kind.
    std::optional<std::string> InteractActorId;
    // The actors (location items) of its collect-location-items condition; empty for another kind.
    std::vector<std::string> ActorIds;
    std::vector<LocationQuestInfo> Missions;
};

// The scene object of a loaded location (its triggers and location component).
class ILocationInstance {
public:
    virtual ~ILocationInstance() = default;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    // The location's local save record: the player's saved yaw (empty without a player record) and the
    // saved camera pitch and yaw.
    virtual std::optional<float> SavedPlayerRotationY() const = 0;
    virtual float SavedCameraPitch() const = 0;
    virtual float SavedCameraYaw() const = 0;
};

// The screen flow of a loaded location.
class ILocationUiFlow {
public:
    virtual ~ILocationUiFlow() = default;
    virtual void Stop() = 0;
    // The flow shows the free-movement HUD: the location's frame step counts time only then.
    virtual bool IsInMainLoop() const { return false; }
};

// A shown loading screen.
using LoadingHandle = std::shared_ptr<void>;

}  // namespace Gameplay::Location
