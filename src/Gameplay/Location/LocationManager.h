#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Location/Configuration/LocationModuleConfig.h"
#include "Gameplay/Location/ILocationConfigurationEnvironment.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/Location/ILocationPlayerEnvironment.h"
#include "Gameplay/Location/ILocationScenesEnvironment.h"
#include "Gameplay/Location/ILocationScreensEnvironment.h"
#include "Gameplay/Location/LocationData/LocationScenario.h"
#include "Gameplay/Location/PointOfInterest/LocationPointOfInterest.h"
#include "Tasks/Task.h"

namespace Core::UI {
class IScreenOperations;
}
namespace Engine {
class Transform;
}

namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Customization {
class CustomizationController;
}
namespace Gameplay::Dungeons {
class DungeonService;
}
namespace Gameplay::Equipment {
class IEquipmentManager;
}
namespace Gameplay::Lobby::Rating {
class IRatingManager;
}
namespace Gameplay::Progression::Quest {
class IQuestService;
}
namespace Gameplay::Location::Dialog {
class IDialogManager;
}

namespace Gameplay::Inventory {
class InventoryItemModel;
}

namespace Gameplay::Lobby::Map {
class IMapDestination;
class MapItem;
}  // namespace Gameplay::Lobby::Map

namespace Gameplay::Location::Checkpoints {
class CheckpointsService;
}

namespace Gameplay::Location::UI {
class ILocationUIService;
}

namespace Gameplay::Location {

// The location world's manager: which location the player is in, is about to enter and left; whether a
// location may be entered; the server's progress of each location, the scenario runs and the temporary
// windows; loading, set-up, finish and restart of locations. One per gameplay session, registered in the
// gameplay service locator. Main thread.
//
// What lies outside the gameplay (the server's location calls, the static data and configuration, the
// screens, the scenes and assets, the gameplay runtime with the player) comes through the environments of
// its Dependencies; the other gameplay services come as themselves. It also reads the scenario pass
// product of the shop and the player's item of it when made.
class LocationManager : public ILocationManager, public std::enable_shared_from_this<LocationManager> {
public:
    using LocationScenario = LocationData::LocationScenario;
    using LocationPointOfInterest = PointOfInterest::LocationPointOfInterest;

    static constexpr const char* DestroyableLocationCompleteFormat = "{0}_complete";
    static constexpr const char* ScenarioPassConfigId = "shop_scenario_pass";

    // The gameplay services the manager reaches. Those made after it in the services table are looked up
    // at each use and may answer nullptr: a session without that service (no quests, no rating, no
    // dungeon scenario, no variables of the dialogs: none set). The rooms manager, the reward grant and
    // the gameplay flow are final classes; their calls are bound by the services table.
    struct Services {
        template <class T>
        using Later = std::function<std::shared_ptr<T>()>;
        std::shared_ptr<Customization::CustomizationController> customization;  // required
        Later<Dialog::IDialogManager> dialogs;
        Later<Progression::Quest::IQuestService> quests;
        Later<Equipment::IEquipmentManager> equipment;
        Later<Dungeons::DungeonService> dungeons;
        Later<Lobby::Rating::IRatingManager> rating;
        std::function<OnlineRoomsState()> roomsState;                        // required
        std::function<Tasks::Task<bool>(bool checkForActivePvp)> leaveRoom;  // required
        // Grants the items with their toast.
        std::function<void(const std::vector<Items::InventoryItemPair>&)> giveReward;  // required
        // The gameplay flow's trip to the lobby.
        std::function<Tasks::Task<void>()> moveToLobby;  // required
    };
    // All required (std::invalid_argument names a missing one). One object may stand for several
    // environments.
    struct Dependencies {
        std::shared_ptr<ILocationNetwork> network;
        std::shared_ptr<ILocationConfigurationEnvironment> configuration;
        std::shared_ptr<ILocationScreensEnvironment> screens;
        std::shared_ptr<ILocationScenesEnvironment> scenes;
        std::shared_ptr<ILocationPlayerEnvironment> runtime;
        // The shared screen operations: its analytics events.
        std::shared_ptr<::Core::UI::IScreenOperations> operations;
        std::shared_ptr<Player::PlayerInfo> player;
        std::shared_ptr<const Configuration::LocationModuleConfig> config;
        Services services;
    };

    explicit LocationManager(Dependencies dependencies);
    ~LocationManager() override;

    // Requests the scenario runs of the player (errors are logged, never thrown).
    Tasks::Task<void> Initialize();

    // Raised after every successful refresh of a location's progress.
    Engine::Event<const std::string&, const std::optional<LocationProgressDto>&> OnRefreshLocationProgressDto;

    // ---- state ----
    const std::string& TargetLocationId() const { return _targetLocationId; }
    std::string CurrentLocationId() const override { return _currentLocationId; }
    const std::string& LastLocationId() const { return _lastLocationId; }
    const std::string& LastLocationScenarioId() const { return _lastLocationScenarioId; }
    const std::string& TargetLocationEnterPointId() const { return _targetLocationEnterPointId; }
    const std::string& LoadingLocalizationKey() const { return _loadingLocalizationKey; }
    Location::LocationEvents& LocationEvents() override { return _events; }
    const std::shared_ptr<ILocationUiFlow>& UiFlow() const { return _uiFlow; }
    // The location's complete and incomplete popups over this manager; made with it, disposed with it.
    const std::shared_ptr<UI::ILocationUIService>& LocationUiService() const { return _locationUiService; }
    const std::shared_ptr<ILocationInstance>& CurrentLocation() const { return _currentLocation; }
    const std::shared_ptr<const Configuration::LocationSceneConfig>& CurrentLocationSceneConfig() const {
        return _currentLocationSceneConfig;
    }
    const std::shared_ptr<const Configuration::LocationConfig>& CurrentLocationConfig() const {
        return _currentLocationConfig;
    }
    const std::optional<LocationProgressDto>& CurrentLocationProgress() const {
        return _currentLocationProgress;
    }
    const std::shared_ptr<LocationScenario>& CurrentLocationScenario() const {
        return _currentLocationScenario;
    }
    const std::optional<GameShared::Location::Data::NextLocationScenarioDto>& NextLocationScenario() const {
        return _nextLocationScenario;
    }
    // The shop's product "shop_scenario_pass" and the player's inventory item of it; nullptr (logged when
    // made) when the shop lacks the product.
    const std::shared_ptr<const Shop::Configs::InAppProductConfig>& ScenarioPassProduct() const {
        return _scenarioPassProduct;
    }
    const std::shared_ptr<Inventory::InventoryItemModel>& ScenarioPassCurrency() const {
        return _scenarioPassCurrency;
    }
    // The event locations are open to a player with an alliance member or an outgoing alliance request.
    bool IsEventLocationsUnlocked() const;

    // ---- lookups and setters ----
    std::shared_ptr<const Configuration::LocationSceneConfig> LocationSceneById(const std::string& id,
                                                                                bool logError) const;
    std::shared_ptr<const Configuration::LocationConfig> LocationConfigById(const std::string& locationId,
                                                                            bool logError) const override;
    bool IsCompleteLocation(const std::string& locationId) const override;
    bool IsLocationDestroyable(const std::string& locationId, bool& isCompleted) const;
    std::shared_ptr<LocationScenario> GetLocationScenario(const std::string& locationId) const;
    std::vector<std::shared_ptr<LocationScenario>> GetLocationScenarios() const;
    std::shared_ptr<LocationScenario> GetActiveLocationScenario() const;
    std::optional<LocationProgressDto> TryGetLocationProgress(
        const std::string& locationStaticId) const override;
    std::shared_ptr<TemporaryLocationState> GetTemporaryLocationState(
        const Configuration::LocationConfig& locationConfig) override;
    void SetLocationEnterPoint(std::string enterPointActorId) {
        _targetLocationEnterPointId = std::move(enterPointActorId);
    }
    void SetLoadingLocalizationKey(std::string key) { _loadingLocalizationKey = std::move(key); }
    void SetLastLocation(std::string locationId, std::string locationScenarioId) {
        _lastLocationId = std::move(locationId);
        _lastLocationScenarioId = std::move(locationScenarioId);
    }

    // The points register while they are enabled (and unregister when disabled or destroyed, so the
    // pointers stay valid while listed).
    void RegisterPOI(LocationPointOfInterest* point);
    void UnregisterPOI(LocationPointOfInterest* point);
    // The same array until the next change.
    const std::shared_ptr<const std::vector<LocationPointOfInterest*>>& PointsOfInterest();

    std::vector<LocationQuestInfo> LocationMissions(const std::string& locationId,
                                                    const std::string& scenarioId, bool onlyVisible) const;
    std::vector<LocationQuestInfo> CurrentLocationMissions(std::string& locationId, bool onlyVisible) const;

    // Whether a location actor exists for the player: its configured spawn flag and position, the server's
    // entity of it (when there is one) and the location's access type.
    static bool IsAvailableActor(bool configuredSpawn, Engine::Vector3 configuredPosition,
                                 const std::optional<GameShared::Location::Data::LocationEntityDto>& data,
                                 const Configuration::LocationConfig& locationConfig);

    // The world-map markers of the location's actors of that kind: one per marker configuration for the
    // ordinary actors, one per actor for the unique ones; current counts the living, total all available.
    // With a stored progress only the actors it holds count. The location must have a config and a static
    // record (std::invalid_argument otherwise).
    std::vector<std::shared_ptr<Lobby::Map::MapItem>> GetMapActors(
        const std::string& location, Gameplay::Configuration::Actors::ActorConfigType type) const;

    // ---- server-backed ----
    Tasks::Task<bool> TrySetTargetLocationAsync(std::string locationId, bool isReconnecting);
    Tasks::Task<std::optional<LocationProgressDto>> RefreshLocationProgressAsync(
        std::string locationId) override;
    // Opens the world-map destination of the scenario's location with its progress fresh (an error is
    // logged when the map has no destination for it).
    Tasks::Task<void> OpenMapDestinationAsync(std::shared_ptr<LocationScenario> locationScenario,
                                              Tasks::CancellationToken token);
    // Refreshes the progress of the destination's location, then shows the destination unless the token
    // was cancelled meanwhile (the show is not awaited).
    Tasks::Task<void> OpenMapDestinationAsync(std::shared_ptr<Lobby::Map::IMapDestination> destination,
                                              Tasks::CancellationToken token);

    // ---- loading, set-up and unloading ----
    Tasks::Task<void> LoadTargetLocation(Tasks::CancellationToken token, std::string loadingLocalizationKey);
    Tasks::Task<void> PreInitializeObjects();
    // An unload while the gameplay's actors are made stops it before "setup done".
    Tasks::Task<void> SetupLocationAsync();
    void CreateUIFlow(bool startOnEmptyState);
    Tasks::Task<void> ResetPlayerPosition();
    Tasks::Task<void> SetupPlayerCharacter(Engine::Vector3 position, Engine::Vector3 rotation, float pitch,
                                           float yaw, bool zeroApply);
    // Moves the player character back to where the player actor is configured to start, with its movement
    // off meanwhile and its follow camera put straight behind it. Nothing without a character or a start.
    Tasks::Task<void> ReturnPlayerToStartPosition();
    // Switches the movement of the character on that object on or off: a stop in place and the return to
    // the navigation mesh go with it. Components the object lacks are skipped; nullptr does nothing.
    static void SetPlayerControllerEnable(Engine::Transform* player, bool value);
    // Switches the follow camera of the character on that object on or off.
    static void SetPlayerCameraEnable(Engine::Transform* player, bool value);
    void PlayMusicOnCurrentLocation();
    void DeinitializeLocation();
    Tasks::Task<void> UnloadCurrentLocationAsync();

    // ---- finish, restart and scenarios ----
    // One finish per location run: a second call for the same location while the first runs, or after it,
    // until the location is loaded again, does nothing. A failure hides the loading screen, shows an error
    // and takes the player to the lobby (foreground finishes), then reaches the caller.
    Tasks::Task<void> FinishLocationAsync(std::string locationId, std::shared_ptr<LocationScenario> scenario,
                                          std::optional<std::string> actorId, bool cheat,
                                          bool isBackgroundAction);
    // FinishLocationAsync started without awaiting: its failure was shown and logged there already.
    void StartFinishLocation(std::string locationId, std::shared_ptr<LocationScenario> scenario,
                             std::optional<std::string> actorId, bool isBackgroundAction);
    // The location's error popup with that text key.
    void ShowErrorPopup(const std::string& textKey) { _screens->ShowErrorPopup(textKey); }
    bool CheckLocationAutocomplete(const std::string& locationId);
    // A finish of the location has started in this run (and has not been undone by a new set-up).
    bool IsFinishing(const std::string& locationId) const {
        return std::find(_finishing.begin(), _finishing.end(), locationId) != _finishing.end();
    }
    // Every stored progress of a location not completed yet is checked (all of them, also after a true);
    // true when one was completed or its completion popup opened.
    bool CheckLocationAutocomplete();
    // True when the current location's time ran out (an event location without a live scenario run, a
    // temporary one without a live window) and its incomplete popup was shown; closing it takes the player
    // to the lobby and drops the location's save record. std::out_of_range "Unknown LocationAccessType {0}"
    // for another access type.
    bool CheckCurrentLocationExpired();
    std::optional<std::string> LocationCompleteActor(const std::string& locationId,
                                                     const std::string& scenarioId);
    void TakeCompletedQuestMissions(const LocationQuestInfo& quest);
    void TakeCompletedMissionReward(const LocationQuestInfo& mission);
    // The quests whose completion popup was shown in this session.
    bool IsQuestCompletedShown(const std::string& questId) const {
        return std::find(_shownQuestCompleted.begin(), _shownQuestCompleted.end(), questId) !=
               _shownQuestCompleted.end();
    }
    void AddShownQuestCompleted(const std::string& questId) { _shownQuestCompleted.push_back(questId); }
    void OnDeathOnLocation();
    Tasks::Task<void> RestartLocationAsync(std::string locationId, bool useCheckpoint);
    void ResetLocationProgress(const std::string& locationId);
    void RemoveLocationSaveData(const std::string& locationId);
    void AddLocationReplay(const std::string& locationId);
    std::int32_t GetLocationReplay(const std::string& locationId) const;
    bool IsReplayLocationAvailable() const;
    Tasks::Task<void> RequestScenarioLocationsAsync();
    // Starts the announced next scenario run at once on the server, then spends one of the player's
    // scenario pass items. std::logic_error without the product (nothing is sent); a refusal spends nothing.
    Tasks::Task<void> ScenarioPassAsync();

    // The player's checkpoints in locations, made on first use with the server's calls, the player and the
    // app's checkpoint settings.
    Checkpoints::CheckpointsService& CheckpointsService();
    // Replaces the checkpoints service (tests and tools).
    void SetCheckpointsService(std::unique_ptr<Checkpoints::CheckpointsService> service);

    void Dispose() override;

private:
    template <class T>
    static std::shared_ptr<T> Live(const Services::Later<T>& later) {
        return later ? later() : nullptr;
    }
    ::Core::UI::IScreenOperations& Screens() const { return *_operations; }
    Player::PlayerInfo& Player() const { return *_player; }
    const Configuration::LocationModuleConfig& ModuleConfig() const { return *_locationModuleConfig; }
    // The quests of the location as the manager reads them; none without a quest service.
    std::vector<LocationQuestInfo> LocationQuests(const std::string& locationId,
                                                  const std::string& scenarioId) const;
    std::optional<int> TryGetGlobalVariable(const std::string& variableId) const;
    void FireStep(const std::string& step, const std::string& locationId);
    Tasks::Task<void> FinishLocationSteps(std::string locationId, std::shared_ptr<LocationScenario> scenario,
                                          std::optional<std::string> actorId, bool cheat,
                                          bool isBackgroundAction, std::uint64_t run);
    bool DisposedSince(std::uint64_t run) const { return _disposals != run; }
    // The refresh of a load: once the token is cancelled it stops waiting for the answer (nullopt) and
    // the late answer is dropped, so a load of an ended session is not kept suspended.
    Tasks::Task<std::optional<LocationProgressDto>> RefreshLocationProgressAsync(
        std::string locationId, Tasks::CancellationToken token);

    std::shared_ptr<ILocationNetwork> _network;
    std::shared_ptr<ILocationConfigurationEnvironment> _configuration;
    std::shared_ptr<ILocationScreensEnvironment> _screens;
    std::shared_ptr<ILocationScenesEnvironment> _scenes;
    std::shared_ptr<ILocationPlayerEnvironment> _runtime;
    std::shared_ptr<::Core::UI::IScreenOperations> _operations;
    std::shared_ptr<Player::PlayerInfo> _player;
    std::shared_ptr<const Configuration::LocationModuleConfig> _locationModuleConfig;
    Services _services;

    std::string _targetLocationId;
    std::string _currentLocationId;
    std::string _lastLocationId;
    std::string _targetLocationEnterPointId;
    std::string _loadingLocalizationKey = "loading_location";
    std::string _lastLocationScenarioId;
    Location::LocationEvents _events;
    std::shared_ptr<ILocationUiFlow> _uiFlow;
    std::shared_ptr<ILocationInstance> _currentLocation;
    std::shared_ptr<const Configuration::LocationSceneConfig> _currentLocationSceneConfig;
    std::shared_ptr<const Configuration::LocationConfig> _currentLocationConfig;
    std::optional<LocationProgressDto> _currentLocationProgress;
    std::shared_ptr<LocationScenario> _currentLocationScenario;
    std::optional<GameShared::Location::Data::NextLocationScenarioDto> _nextLocationScenario;

    std::vector<LocationPointOfInterest*> _pointsOfInterestList;
    bool _pointsOfInterestRefresh = false;
    std::shared_ptr<const std::vector<LocationPointOfInterest*>> _pointsOfInterestArray;
    // Insertion order is the storage order of the scenario runs.
    std::vector<std::pair<std::string, std::shared_ptr<LocationScenario>>> _scenarioLocations;
    std::map<std::string, std::shared_ptr<TemporaryLocationState>> _temporaryLocations;
    std::map<std::string, LocationProgressDto> _locationProgresses;
    std::map<std::string, std::int32_t> _locationsReplayed;
    // The locations whose finish has started in this run (cleared when a location is set up again).
    std::vector<std::string> _finishing;
    std::vector<std::string> _shownQuestCompleted;
    // Counts the disposals: a finish that outlives the session stops at its next step.
    std::uint64_t _disposals = 0;
    // Counts the unloads: a set-up whose location went away meanwhile stops.
    std::uint64_t _unloads = 0;
    std::unique_ptr<Checkpoints::CheckpointsService> _checkpointsService;
    std::shared_ptr<UI::ILocationUIService> _locationUiService;
    std::shared_ptr<const Shop::Configs::InAppProductConfig> _scenarioPassProduct;
    std::shared_ptr<Inventory::InventoryItemModel> _scenarioPassCurrency;
};

}  // namespace Gameplay::Location
