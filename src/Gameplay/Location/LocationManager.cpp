/*
 * Keeps the player's location state and decides whether a location may be entered. A trip goes
 * through TrySetTargetLocationAsync, which checks access by the location's type, refreshes its
 * progress from the server, settles the online room and then records the target.
 * RefreshLocationProgressAsync carries the server's answer to the stored progresses, the quests
 * and the listeners, in that order. Dispose empties the session's state and raises a counter, by
 * which a refresh still waiting for its answer sees that its session has ended.
 */
#include "Gameplay/Location/LocationManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Lobby/Map/IMapDestination.h"
#include "Gameplay/Location/Checkpoints/CheckpointsService.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/QuestInfo.h"
#include "Gameplay/Location/UI/LocationUIService.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Tasks/Waits.h"

namespace Gameplay::Location {

using Configuration::LocationConfig;
using AccessType = LocationConfig::LocationAccessType;

namespace {

// The progress call, waited for until it answers or the token is cancelled (nullopt). The call itself
// holds only the network and the slot of its answer, so a call that never answers keeps nothing else.
Tasks::Task<std::optional<ILocationManager::LocationProgressDto>> ProgressUnlessCancelled(
    std::shared_ptr<ILocationNetwork> network, std::string locationId, Tasks::CancellationToken token) {
    using Dto = ILocationManager::LocationProgressDto;
    // Shared by the call, the wait and the waiting coroutine. It is held by shared pointer because
    // the call may still write to it after a cancellation has let the coroutine return.
    struct Slot {
        std::optional<Dto> answer;
        // Kept here, not thrown: a refusal that comes after the cancellation is nobody's to report.
        std::exception_ptr failure;
        bool done = false;
    };
    auto slot = std::make_shared<Slot>();
    auto call = [](std::shared_ptr<ILocationNetwork> network, std::string id,
                   std::shared_ptr<Slot> slot) -> Tasks::Task<void> {
        try {
            slot->answer = co_await network->GetLocationProgressAsync(std::move(id));
        } catch (...) {
            slot->failure = std::current_exception();
        }
        // Set last, after the answer or the failure is in place, so whoever sees it true finds one
        // of the two filled.
        slot->done = true;
    };
    auto cancelled = [](std::shared_ptr<Slot> slot, Tasks::CancellationToken token) -> Tasks::Task<void> {
        // The wait also ends on done, otherwise it would go on polling after the answer had come,
        // for as long as the token stayed uncancelled.
        auto wait = Tasks::WaitUntil([slot, token] { return slot->done || token.IsCancellationRequested(); });
        co_await std::move(wait);
    };
    // Named before the co_awaits: GCC 12 mishandles the temporaries of a co_await operand.
    auto answered = call(std::move(network), std::move(locationId), slot);
    auto ended = cancelled(slot, token);
    auto first = Tasks::WhenAny(std::move(answered), std::move(ended));
    const auto winner = co_await std::move(first);
    // Index 0 is the call and 1 the wait, in the order given to WhenAny. A win by the wait gives
    // nullopt.
    if (winner != 0 || !slot->done) co_return std::nullopt;
    // Rethrown in the waiting coroutine, so a server refusal reaches the caller's catch just as it
    // does when the network is awaited directly.
    if (slot->failure) std::rethrow_exception(slot->failure);
    co_return std::move(slot->answer);
}

// Overload for shared pointers, preferred to the general one below for being more specialised. The
// name ends the exception's text, so a failed construction tells which dependency was absent.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> dependency, const char* name) {
    if (!dependency) throw std::invalid_argument(std::string("LocationManager needs ") + name);
    return dependency;
}

// Overload for callables such as the std::function services: an empty one fails at construction
// instead of at its first call.
template <class F>
F Required(F call, const char* name) {
    if (!call) throw std::invalid_argument(std::string("LocationManager needs ") + name);
    return call;
}

}  // namespace

// The pointers are checked while they are moved into the members; the services are moved as a
// whole and their required entries checked in the body. The quests and dialogs services are not
// checked here, which is why their users test for them on each call.
LocationManager::LocationManager(Dependencies dependencies)
    : _network(Required(std::move(dependencies.network), "the server's location calls")),
      _configuration(Required(std::move(dependencies.configuration), "the configuration environment")),
      _screens(Required(std::move(dependencies.screens), "the screens environment")),
      _scenes(Required(std::move(dependencies.scenes), "the scenes environment")),
      _runtime(Required(std::move(dependencies.runtime), "the player environment")),
      _operations(Required(std::move(dependencies.operations), "the screen operations")),
      _player(Required(std::move(dependencies.player), "the player model")),
      _locationModuleConfig(Required(std::move(dependencies.config), "the location module configuration")),
      _services(std::move(dependencies.services)),
      _pointsOfInterestArray(std::make_shared<std::vector<LocationPointOfInterest*>>()),
      _locationUiService(std::make_shared<UI::LocationUIService>(*this)) {
    _services.customization = Required(std::move(_services.customization), "the customization controller");
    _services.roomsState = Required(std::move(_services.roomsState), "the rooms' state");
    _services.leaveRoom = Required(std::move(_services.leaveRoom), "the rooms' leave");
    _services.giveReward = Required(std::move(_services.giveReward), "the reward grant");
    _services.moveToLobby = Required(std::move(_services.moveToLobby), "the trip to the lobby");
    // A product absent from the configuration does not stop the construction: the error is logged
    // and the scenario pass currency is left unassigned, so code that uses the currency must allow
    // for that.
    _scenarioPassProduct = _configuration->InAppProduct(ScenarioPassConfigId);
    if (!_scenarioPassProduct) {
        Engine::Debug::LogError(std::string("LocationManager has no in-app product ") + ScenarioPassConfigId);
        return;
    }
    _scenarioPassCurrency = _player->Inventory().GetItemOrCreate(_scenarioPassProduct->InventoryItemId());
}

LocationManager::~LocationManager() = default;

// Either total is enough: a count of 0 with an outgoing total of 3 still unlocks the event
// locations.
bool LocationManager::IsEventLocationsUnlocked() const {
    const auto totals = _configuration->GetUnionTotals();
    return totals.TotalCount > 0 || totals.TotalOutgoing != 0;
}

// Gives an empty list when the quest service is gone, so callers cannot tell that from a location
// without quests. Null entries of the service are skipped.
std::vector<LocationQuestInfo> LocationManager::LocationQuests(const std::string& locationId,
                                                               const std::string& scenarioId) const {
    std::vector<LocationQuestInfo> quests;
    if (const auto service = Live(_services.quests))
        for (const auto& quest : service->GetLocationQuests(locationId, scenarioId))
            if (quest) quests.push_back(QuestInfoOf(*quest));
    return quests;
}

// Without the dialogs service the answer is nullopt, the same as for a variable that has no value.
std::optional<int> LocationManager::TryGetGlobalVariable(const std::string& variableId) const {
    const auto dialogs = Live(_services.dialogs);
    return dialogs ? dialogs->TryGetGlobalVariable(variableId) : std::nullopt;
}

Tasks::Task<void> LocationManager::Initialize() {
    co_await RequestScenarioLocationsAsync();
}

// Built at the first call, unless SetCheckpointsService has already put one in place. Setting a
// null service makes the next call build a new one.
Checkpoints::CheckpointsService& LocationManager::CheckpointsService() {
    if (!_checkpointsService)
        _checkpointsService = std::make_unique<Checkpoints::CheckpointsService>(
            *this, *_network, Player(), Checkpoints::CheckpointsService::SettingsFromGlobalConfig());
    return *_checkpointsService;
}

void LocationManager::SetCheckpointsService(std::unique_ptr<Checkpoints::CheckpointsService> service) {
    _checkpointsService = std::move(service);
}

void LocationManager::Dispose() {
    if (_locationUiService) _locationUiService->Dispose();
    _currentLocationId.clear();
    _targetLocationId.clear();
    _lastLocationId.clear();
    _lastLocationScenarioId.clear();
    _pointsOfInterestList.clear();
    _pointsOfInterestRefresh = false;
    // A new array replaces the old one instead of clearing it, because a caller may still hold the
    // array it got from PointsOfInterest.
    _pointsOfInterestArray = std::make_shared<std::vector<LocationPointOfInterest*>>();
    _currentLocationConfig.reset();
    _currentLocationSceneConfig.reset();
    _currentLocationProgress.reset();
    _currentLocationScenario.reset();
    _currentLocation.reset();
    _uiFlow.reset();
    _finishing.clear();
    _shownQuestCompleted.clear();
    // RefreshLocationProgressAsync notes this count before it waits and compares it afterwards.
    // Without the step, an answer arriving after Dispose would be stored as if it belonged to the
    // new session.
    ++_disposals;
}

// ---- lookups ----

std::shared_ptr<const Configuration::LocationSceneConfig> LocationManager::LocationSceneById(
    const std::string& id, bool logError) const {
    return ModuleConfig().LocationSceneById(id, logError);
}

std::shared_ptr<const LocationConfig> LocationManager::LocationConfigById(const std::string& locationId,
                                                                          bool logError) const {
    return ModuleConfig().LocationConfigById(locationId, logError);
}

// The return value tells whether the location is of the destroyable type, and isCompleted whether
// it is destroyed already. The latter is written in each case: it is true when the location's
// global variable equals 1, and false when the variable is 0 or has no value.
bool LocationManager::IsLocationDestroyable(const std::string& locationId, bool& isCompleted) const {
    isCompleted = false;
    const auto config = LocationConfigById(locationId, true);
    if (!config) {
        Engine::Debug::LogError("Could not find location config for " + locationId);
        return false;
    }
    if (config->locationType != AccessType::Destroyable) return false;
    if (const auto value =
            TryGetGlobalVariable(Engine::Format(DestroyableLocationCompleteFormat, locationId)))
        isCompleted = *value == 1;
    return true;
}

// The first source that applies decides. A destroyable location whose variable is 0 is incomplete
// even if the player's list holds it, and a location with a scenario is judged by its flags alone.
// The player's list counts for the rest.
bool LocationManager::IsCompleteLocation(const std::string& locationId) const {
    bool isCompleted = false;
    if (IsLocationDestroyable(locationId, isCompleted)) return isCompleted;
    if (const auto scenario = GetLocationScenario(locationId))
        return scenario->ScenarioRewardTaken || scenario->LocationClosed;
    return Player().CompleteLocations.Contains(locationId);
}

std::shared_ptr<LocationManager::LocationScenario> LocationManager::GetLocationScenario(
    const std::string& locationId) const {
    for (const auto& [id, scenario] : _scenarioLocations)
        if (id == locationId) return scenario;
    return nullptr;
}

std::vector<std::shared_ptr<LocationManager::LocationScenario>> LocationManager::GetLocationScenarios()
    const {
    std::vector<std::shared_ptr<LocationScenario>> scenarios;
    for (const auto& entry : _scenarioLocations) scenarios.push_back(entry.second);
    return scenarios;
}

// Takes the first run in the order of the stored list that still has time left. A run with exactly
// zero time left counts as expired.
std::shared_ptr<LocationManager::LocationScenario> LocationManager::GetActiveLocationScenario() const {
    for (const auto& entry : _scenarioLocations)
        if (!entry.second->IsExpired()) return entry.second;
    return nullptr;
}

// Answers from what the last successful refresh stored and asks the server nothing. The result is
// a copy, so a later refresh does not change it.
std::optional<ILocationManager::LocationProgressDto> LocationManager::TryGetLocationProgress(
    const std::string& locationStaticId) const {
    const auto it = _locationProgresses.find(locationStaticId);
    if (it == _locationProgresses.end()) return std::nullopt;
    return it->second;
}

// One state is kept for each location id and shared by later calls. The event's dates are read
// when the state is made, so a changed configuration does not reach a state already kept. Other
// location types give nullptr, while a temporary location that is not the special event's throws.
std::shared_ptr<TemporaryLocationState> LocationManager::GetTemporaryLocationState(
    const LocationConfig& locationConfig) {
    if (locationConfig.locationType != AccessType::Temporary) return nullptr;
    if (const auto it = _temporaryLocations.find(locationConfig.id); it != _temporaryLocations.end())
        return it->second;
    const auto event = _configuration->GetSpecialEvent();
    if (locationConfig.id != event.HalloweenLocationId)
        throw std::out_of_range("GetTemporaryLocation for unknown location " + locationConfig.id);
    auto state = std::make_shared<TemporaryLocationState>(locationConfig.id, event.StartOfHalloween,
                                                          event.EndOfHalloween, _network->ServerTime(), this);
    _temporaryLocations.emplace(locationConfig.id, state);
    return state;
}

// ---- points of interest ----

void LocationManager::RegisterPOI(LocationPointOfInterest* point) {
    if (!point) return;
    // A point registered twice would be listed twice, and a single UnregisterPOI would then leave
    // one stale pointer behind.
    if (std::find(_pointsOfInterestList.begin(), _pointsOfInterestList.end(), point) !=
        _pointsOfInterestList.end())
        return;
    _pointsOfInterestList.push_back(point);
    _pointsOfInterestRefresh = true;
}

void LocationManager::UnregisterPOI(LocationPointOfInterest* point) {
    const auto it = std::find(_pointsOfInterestList.begin(), _pointsOfInterestList.end(), point);
    // An unknown point leaves the refresh flag alone, so the shared array is not rebuilt for
    // nothing.
    if (it == _pointsOfInterestList.end()) return;
    _pointsOfInterestList.erase(it);
    _pointsOfInterestRefresh = true;
}

// Hands out a snapshot that is rebuilt only after the list has changed: three registrations
// between two calls cost one copy. A caller that iterates while points come and go should copy the
// shared pointer, since the returned reference follows the member. The snapshot holds raw pointers
// and does not keep the points alive.
const std::shared_ptr<const std::vector<LocationManager::LocationPointOfInterest*>>&
LocationManager::PointsOfInterest() {
    if (_pointsOfInterestRefresh) {
        _pointsOfInterestArray =
            std::make_shared<std::vector<LocationPointOfInterest*>>(_pointsOfInterestList);
        _pointsOfInterestRefresh = false;
    }
    return _pointsOfInterestArray;
}

// ---- missions and actors ----

std::vector<LocationQuestInfo> LocationManager::LocationMissions(const std::string& locationId,
                                                                 const std::string& scenarioId,
                                                                 bool onlyVisible) const {
    std::vector<LocationQuestInfo> missions;
    // The list is a temporary of this loop, so its quests can be moved out without touching the
    // quest service's own.
    for (auto& quest : LocationQuests(locationId, scenarioId))
        if (!onlyVisible || quest.IsVisible) missions.push_back(std::move(quest));
    return missions;
}

// locationId is an output: it receives the key whose quests were read, which is the configured
// quest list key if there is one and the location's own id otherwise. With no current location it
// comes back empty, and the quests are asked for with that empty id.
std::vector<LocationQuestInfo> LocationManager::CurrentLocationMissions(std::string& locationId,
                                                                        bool onlyVisible) const {
    locationId.clear();
    if (_currentLocationConfig)
        locationId = _currentLocationConfig->questsListLocationKey.empty()
                         ? _currentLocationConfig->id
                         : _currentLocationConfig->questsListLocationKey;
    return LocationMissions(locationId, _currentLocationScenario ? _currentLocationScenario->ScenarioId : "",
                            onlyVisible);
}

bool LocationManager::IsAvailableActor(
    bool configuredSpawn, Engine::Vector3 configuredPosition,
    const std::optional<GameShared::Location::Data::LocationEntityDto>& data,
    const LocationConfig& locationConfig) {
    // Without a server record the configured spawn stands.
    if (!data) return configuredSpawn;
    // The squared length spares a square root; the limit of 1e-10 equals a distance of 1e-5 from
    // the origin. The Disabled status therefore counts only for an actor configured at the origin:
    // one at (1, 0, 2) gives 5 and goes on to the checks below.
    const float squared = configuredPosition.x * configuredPosition.x +
                          configuredPosition.y * configuredPosition.y +
                          configuredPosition.z * configuredPosition.z;
    if (squared < 1e-10f && data->Enabled == GameShared::Config::EnableStatus::Disabled) return false;
    // In an event location the server's record decides alone, so an actor configured as not
    // spawned can still be available.
    if (locationConfig.locationType == AccessType::Event)
        return data->Spawned == GameShared::Config::SpawnedStatus::Spawned;
    // Elsewhere the record can only take an actor away; one it reports as spawned still needs the
    // configured spawn.
    if (data->Spawned == GameShared::Config::SpawnedStatus::NotSpawned) return false;
    return configuredSpawn;
}

// ---- access and progress ----

Tasks::Task<bool> LocationManager::TrySetTargetLocationAsync(std::string locationId, bool isReconnecting) {
    Engine::Debug::Log("LocationManager TrySetTargetLocationAsync: " + locationId);
    // Choosing the present target again succeeds at once, with no new access check, server call or
    // analytics event.
    if (_targetLocationId == locationId) co_return true;
    // An empty id clears the target and needs no configuration or progress.
    if (locationId.empty()) {
        _targetLocationId = locationId;
        co_return true;
    }
    const auto config = LocationConfigById(locationId, true);
    if (!config) throw std::invalid_argument("Could not find location config with id: " + locationId);
    switch (config->locationType) {
        case AccessType::Base:
            break;
        case AccessType::Event: {
            const auto scenario = GetLocationScenario(config->id);
            // An event location needs a stored run that is neither out of time nor closed by the
            // server.
            if (!scenario || scenario->IsExpired() || scenario->LocationClosed) co_return false;
            break;
        }
        case AccessType::Temporary: {
            const auto state = GetTemporaryLocationState(*config);
            if (!state || state->IsExpired()) co_return false;
            break;
        }
        case AccessType::Destroyable: {
            const auto value =
                TryGetGlobalVariable(Engine::Format(DestroyableLocationCompleteFormat, config->id));
            // The value 1 marks the location as destroyed; an unset variable leaves it open.
            if (value && *value == 1) co_return false;
            break;
        }
        default:
            throw std::out_of_range(
                Engine::Format("Unknown LocationAccessType {0}", static_cast<int>(config->locationType)));
    }
    // The location's own progress is required, so a server refusal ends the trip here with the old
    // target kept.
    if (!(co_await RefreshLocationProgressAsync(config->id))) co_return false;
    // The quests may be kept under another location's key. That progress is fetched too, but its
    // failure does not stop the trip.
    if (!config->questsListLocationKey.empty())
        (void)co_await RefreshLocationProgressAsync(config->questsListLocationKey);
    // Read after the server calls, since the player may have entered or left a room while they
    // ran. A battle refuses the trip, a reconnection to one refuses it unless the caller is that
    // reconnection, and a room must be left first.
    switch (_services.roomsState()) {
        case OnlineRoomsState::InBattle:
            co_return false;
        case OnlineRoomsState::ReconnectingInPvP:
            if (!isReconnecting) co_return false;
            break;
        case OnlineRoomsState::InRoom:
            if (!(co_await _services.leaveRoom(true))) co_return false;
            break;
        default:
            break;
    }
    // Written after the last check and the last wait, so a refused trip leaves the earlier target
    // as it was and sends no start event.
    _targetLocationId = locationId;
    Screens().FireEvent(::Services::Analytics::AnalyticEventId::LocationStart,
                        {{::Services::Analytics::AnaliticParameterId::LocationId, locationId}});
    co_return true;
}

// Passes a token that cannot be cancelled, which makes the overload below await the network
// directly.
Tasks::Task<std::optional<ILocationManager::LocationProgressDto>>
LocationManager::RefreshLocationProgressAsync(std::string locationId) {
    return RefreshLocationProgressAsync(std::move(locationId), Tasks::CancellationToken::None());
}

Tasks::Task<std::optional<ILocationManager::LocationProgressDto>>
LocationManager::RefreshLocationProgressAsync(std::string locationId, Tasks::CancellationToken token) {
    Engine::Debug::Log("RefreshLocationProgressAsync " + locationId);
    // Taken before the first wait, so that a Dispose during the call shows as a difference
    // afterwards.
    const auto run = _disposals;
    LocationProgressDto progress;
    try {
        if (!token.CanBeCanceled()) {
            progress = co_await _network->GetLocationProgressAsync(locationId);
        } else {
            auto answer = co_await ProgressUnlessCancelled(_network, locationId, token);
            // A cancelled wait ends like a refusal: nothing is stored and no listener is told.
            if (!answer) co_return std::nullopt;
            progress = std::move(*answer);
        }
    } catch (const GameShared::ExceptionWithCode& error) {
        // Only the server's coded refusals become nullopt; another kind of exception passes on to
        // the caller.
        Engine::Debug::Log(std::string("LocationManager RefreshLocationProgressAsync catch error ") +
                           error.what());
        co_return std::nullopt;
    }
    // An answer that outlives the session is the ended session's: nothing keeps it.
    if (DisposedSince(run)) co_return std::nullopt;
    // Stored before the quests and the listeners hear of it, so a handler that calls
    // TryGetLocationProgress finds the new progress and not the previous one.
    _locationProgresses[locationId] = progress;
    if (const auto quests = Live(_services.quests)) quests->UpdateQuests(progress.QuestPersistence);
    const std::optional<LocationProgressDto> stored = progress;
    OnRefreshLocationProgressDto.Invoke(locationId, stored);
    co_return stored;
}

// Finds the scenario's place on the map and leaves the rest to the overload below. A null scenario
// throws, while a location with no destination on the map is logged and the task ends normally.
Tasks::Task<void> LocationManager::OpenMapDestinationAsync(std::shared_ptr<LocationScenario> locationScenario,
                                                           Tasks::CancellationToken token) {
    if (!locationScenario)
        throw std::invalid_argument("LocationManager OpenMapDestinationAsync without a scenario");
    auto destination = _configuration->MapDestinationByLocationId(locationScenario->LocationId);
    if (!destination) {
        Engine::Debug::LogError("No destination found for ID " + locationScenario->LocationId);
        co_return;
    }
    co_await OpenMapDestinationAsync(std::move(destination), token);
}

// Refreshes the location's progress before its destination is shown. The refresh is not given the
// token, so a cancellation does not shorten that wait, and a refused refresh does not keep the
// destination from being shown.
Tasks::Task<void> LocationManager::OpenMapDestinationAsync(
    std::shared_ptr<Lobby::Map::IMapDestination> destination, Tasks::CancellationToken token) {
    if (!destination)
        throw std::invalid_argument("LocationManager OpenMapDestinationAsync without a destination");
    const auto config = LocationConfigById(destination->LocationSceneKey(), true);
    if (!config)
        throw std::invalid_argument("Could not find location config with id: " +
                                    destination->LocationSceneKey());
    (void)co_await RefreshLocationProgressAsync(config->id);
    // A caller that cancelled during the refresh no longer wants the destination on screen.
    if (token.IsCancellationRequested()) co_return;
    // The showing is started and not awaited, so this task ends without waiting for it to finish.
    destination->ShowDestination().Forget();
}

}  // namespace Gameplay::Location
