#pragma once

// What the location manager uses of the services around it: the server's location calls, the dialogs'
// global variables, the online rooms, the quests, the loading screens, scenes and assets, the gameplay
// runtime, the player's character, the rewards and the trip to the lobby. Implemented over the gameplay
// services by the gameplay flow, and by doubles in tests. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    virtual Tasks::Task<void> CheatSkipLocationAsync(std::string locationId) = 0;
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

class ILocationEnvironment {
public:
    virtual ~ILocationEnvironment() = default;

    virtual ILocationNetwork& Network() = 0;

    // ---- dialogs, rooms, quests ----
    virtual std::optional<int> TryGetGlobalVariable(const std::string& variableId) const = 0;
    virtual void SetGlobalVariableLocally(const std::string& variableId, int value) = 0;
    virtual OnlineRoomsState RoomsState() const = 0;
    virtual Tasks::Task<bool> TryLeaveCurrentRoom(bool checkForActivePvp) = 0;
    virtual std::vector<LocationQuestInfo> GetLocationQuests(const std::string& locationId,
                                                             const std::string& scenarioId) = 0;
    // Hands the progress's quest records to the quest service.
    virtual void UpdateQuests(const GameShared::Location::Data::LocationProgressDto& progress) = 0;
    virtual void TakeQuestReward(const std::string& questId) = 0;

    // ---- static game data ----
    virtual std::uint32_t LocationGloryFragments(const std::string& locationId) const = 0;
    virtual Meta::NetworkManager::ServerTime::TimeSpan TimeForScenario(
        const std::string& locationId) const = 0;
    virtual std::vector<Items::InventoryItemPair> ScenarioRewards(const std::string& scenarioId) const = 0;
    // The special event's location and window.
    struct SpecialEvent {
        std::string HalloweenLocationId;
        Meta::NetworkManager::ServerTime::DateTime StartOfHalloween{};
        Meta::NetworkManager::ServerTime::DateTime EndOfHalloween{};
    };
    virtual SpecialEvent GetSpecialEvent() const = 0;
    // The VIP static's complete-level multiplier when the player has a VIP category, else empty.
    virtual std::optional<float> VipCompleteLevelMultiplier() const = 0;
    virtual bool IsCompleteDungeonTutorial() const = 0;
    virtual bool HaveToUpdateNftCard() const = 0;
    // The location's static record; nullptr when the static data lack it.
    virtual std::shared_ptr<const GameShared::Static::Location::LocationStatic> LocationStatic(
        const std::string& locationId) const = 0;

    // ---- world map, alliances and the shop ----
    // The first world-map destination of that location; nullptr without one.
    virtual std::shared_ptr<Lobby::Map::IMapDestination> MapDestinationByLocationId(
        const std::string& locationId) = 0;
    // The world-map marker configuration of that id; nullptr (logged by the map configuration) without one.
    virtual std::shared_ptr<const Lobby::Map::MapItemConfig> MapItemConfigById(
        const std::string& id) const = 0;
    // The player's alliance members and outgoing alliance requests.
    struct UnionTotals {
        std::int32_t TotalCount = 0;
        std::uint32_t TotalOutgoing = 0;
    };
    virtual UnionTotals GetUnionTotals() const = 0;
    // The shop's in-app product of that id; nullptr when it has none (or it is another kind of product).
    virtual std::shared_ptr<const Shop::Configs::InAppProductConfig> InAppProduct(
        const std::string& id) const = 0;

    // ---- screens ----
    // The loading screen with the picture background; a loadingId is filed (an earlier screen of that id
    // is hidden first), an empty one is not.
    virtual LoadingHandle ShowLoading(const std::string& loadingId, const std::string& localizationKey) = 0;
    virtual void HideLoading(const LoadingHandle& loading) = 0;
    virtual void ForceHideLoading() = 0;
    virtual void HideNavigationPanel() = 0;
    virtual void ShowLoseScreen() = 0;
    virtual void ShowErrorPopup(const std::string& message) = 0;
    // Shows the completion popup with the run's scenario (or temporary window) and main missions;
    // onComplete runs when its complete button is pressed.
    virtual void ShowLocationCompletePopup(const std::string& screenId, const std::string& locationId,
                                           std::shared_ptr<LocationData::LocationScenario> scenario,
                                           std::shared_ptr<TemporaryLocationState> temporaryState,
                                           std::vector<LocationQuestInfo> missions,
                                           std::function<void()> onComplete) = 0;
    virtual void ShowRewardNotification(const std::vector<Items::InventoryItemPair>& items) = 0;
    // The popup of a location whose time ran out, shown at once (not queued): its screen, the location, the
    // visible main missions, the localization keys of its texts; onClose runs when it is closed.
    struct IncompletePopup {
        std::string screenId;
        std::string locationId;
        std::vector<LocationQuestInfo> missions;
        std::string titleKey;
        std::string textKey;
        std::string closeKey;
        std::function<void()> onClose;
        // The run's scenario or temporary window (rewards and time left); none when there is neither.
        std::shared_ptr<LocationData::LocationScenario> scenario;
        std::shared_ptr<TemporaryLocationState> temporaryState;
    };
    virtual void ShowLocationIncompletePopup(IncompletePopup popup) {
        Engine::Debug::Log("Location incomplete popup " + popup.screenId + " " + popup.locationId);
    }

    // ---- scenes and assets ----
    virtual void ClearHiddenUI() = 0;
    virtual void CleanAssets() = 0;
    virtual Tasks::Task<void> PreloadLocationBundles(std::string sceneBundle, std::string locationBundle,
                                                     Tasks::CancellationToken token) = 0;
    // The scene of that catalogue key, single (or additive) mode; completes when it is loaded.
    virtual Tasks::Task<void> LoadSceneAsync(std::string sceneKey, bool single) = 0;
    virtual Tasks::Task<void> LoadEmptySceneAsync() = 0;
    // The triggers object of that asset id with its location component; nullptr without one.
    virtual std::shared_ptr<ILocationInstance> CreateLocationObject(const std::string& key) = 0;
    virtual void DestroyLocationObject(const std::shared_ptr<ILocationInstance>& location) = 0;
    virtual void ClearObjectsPool() = 0;
    virtual void InitObjectsPool() = 0;
    virtual Tasks::Task<void> LoadAsset(std::string key) = 0;
    // Takes count objects of key from the pool and gives them back.
    virtual void WarmPool(const std::string& key, std::int32_t count) = 0;
    virtual void DisableGameplayCamera() = 0;

    // ---- gameplay runtime and the player ----
    virtual std::shared_ptr<ILocationUiFlow> CreateUiFlow(bool startOnEmptyState) = 0;
    virtual Tasks::Task<void> InitializeGameplayAsync(
        const std::shared_ptr<ILocationInstance>& location, const Configuration::LocationConfig& config,
        const GameShared::Location::Data::LocationProgressDto& progress) = 0;
    virtual void DeinitializeGameplay() = 0;
    // The world position and Euler angles of an actor of the location; empty when no actor has that id.
    virtual std::optional<std::pair<Engine::Vector3, Engine::Vector3>> ActorPose(
        const std::string& actorId) = 0;
    // The player character, made (with the controls linked to it) when missing; false when none can be.
    virtual bool EnsurePlayerCharacter() = 0;
    virtual void SetPlayerPosition(Engine::Vector3 position) = 0;
    virtual void SetPlayerRotation(Engine::Vector3 eulerAngles) = 0;
    virtual bool HasPlayerCamera() const = 0;
    // Makes the player camera, turned to pitch and yaw (or to the character's camera target when empty).
    virtual void InitPlayerCamera(std::optional<std::pair<float, float>> pitchYaw) = 0;
    virtual void SetCharacterLocationActive(bool active) = 0;
    // The player character made by EnsurePlayerCharacter; nullptr before or without one.
    virtual CharacterControl::PlayerCharacterController* PlayerCharacter() = 0;
    // The position and Euler angles the player actor is configured to start at; empty without a player
    // actor or its configuration.
    virtual std::optional<std::pair<Engine::Vector3, Engine::Vector3>> PlayerStartPose() = 0;
    virtual void PlayMusic(Configuration::MusicId musicId) = 0;

    // ---- finish ----
    virtual Tasks::Task<void> CheatAddLocationEquipment(std::string locationId) = 0;
    virtual void GiveReward(const std::vector<Items::InventoryItemPair>& items) = 0;
    virtual Tasks::Task<void> FinishScenarioLocation(std::string scenarioId, bool isSuccess) = 0;
    virtual void SetWaitedCustomization(Configuration::CustomizationStage stage) = 0;
    // The trip to the lobby of the gameplay flow.
    virtual Tasks::Task<void> MoveToLobbyAsync() = 0;
    virtual void RateUsIfNeeded() = 0;
};

}  // namespace Gameplay::Location
