/*
 * Answers the state of each kind of map point and runs the pass flow behind the dungeon and event
 * points. States are not stored here: story, dungeon and event points ask their destination,
 * pinned places ask the map service. An unlock click goes to MapLocationPass, which remembers the
 * view callback, picks the use or buy popup by the pass count, and ends in SpendAsync, which
 * spends a pass and redraws the view. Popup callbacks reach the pass through a weak pointer, so it
 * has to be owned by a shared_ptr.
 */
#include "Gameplay/Lobby/Map/MapLocations/MapLocations.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinations.h"
#include "Gameplay/Lobby/Map/IMapDestination.h"
#include "Gameplay/Lobby/Map/IMapService.h"

namespace Gameplay::Lobby::Map::MapLocations {

// ---- story slots ----

StoryMapLocation::StoryMapLocation(std::int32_t storyIndex) : _storyIndex(storyIndex) {}

StoryMapLocation::StoryMapLocation(std::int32_t storyIndex, std::shared_ptr<IMapDestination> destination)
    : _storyIndex(storyIndex), _destination(std::move(destination)) {}

Map::DestinationState StoryMapLocation::DestinationState() const {
    return _destination ? _destination->State() : Map::DestinationState::LOCKED;
}

bool StoryMapLocation::IsVisited() const {
    return _destination && _destination->IsVisited();
}

// The returned task is dropped, so the caller learns neither when the opening ends nor how.
void StoryMapLocation::TryOpen(Tasks::CancellationToken token) {
    if (_destination) _destination->TryOpen(token).Forget();
}

// ---- pinned places ----

PinnedMapLocation::PinnedMapLocation(PinnedLocationType type, std::shared_ptr<IMapService> mapService)
    : _type(type), _mapService(std::move(mapService)) {
    // Rejecting null here lets DestinationState dereference the service unchecked.
    if (!_mapService) throw std::invalid_argument("PinnedMapLocation needs the world map service");
}

Map::DestinationState PinnedMapLocation::DestinationState() const {
    return _mapService->GetPinnedLocationStatus(_type);
}

// ---- passes ----

MapLocationPass::MapLocationPass(MapPassKind kind, std::string windowId, std::string errorLog,
                                 std::shared_ptr<IMapPassEnvironment> environment)
    : _kind(kind),
      _windowId(std::move(windowId)),
      _errorLog(std::move(errorLog)),
      _environment(std::move(environment)) {
    if (!_environment) throw std::invalid_argument("A map pass needs its environment");
}

void MapLocationPass::ProcessUnlockClick(UpdateViewCallback updateView) {
    // Stored before a popup opens, because SpendAsync runs later from the popup's callback and
    // takes the view from this field. A newer click replaces it.
    _view = std::move(updateView);
    if (_environment->PassCount(_kind) < 1)
        ShowBuyPopup();
    else
        ShowUsePopup();
}

void MapLocationPass::ShowUsePopup() {
    _environment->ShowUsePopup(_environment->PassProduct(_kind), [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->SpendAsync().Forget();
    });
}

void MapLocationPass::ShowBuyPopup() {
    // When the starter pack is shown the flow ends here: no close callback is attached, so a pass
    // gained that way is not spent by this click.
    if (_environment->TryShowCustomTriggerStarterPack(StarterPackPurchaseId)) return;
    _environment->ShowPurchasePopup(_environment->PassProduct(_kind), PassButtonId, _windowId,
                                    [weak = weak_from_this()] {
                                        if (auto self = weak.lock()) self->OnClosePurchasePopup();
                                    });
}

void MapLocationPass::OnClosePurchasePopup() {
    // A pass bought in that popup is spent at once.
    if (_environment->PassCount(_kind) > 0) SpendAsync().Forget();
}

Tasks::Task<void> MapLocationPass::SpendAsync() {
    // Holds the pass through the await, since the popup callback's own pointer ends with the
    // callback. Locking the weak pointer gives null instead of throwing when no shared_ptr owns
    // the pass.
    const auto self = weak_from_this().lock();
    // The view may go with the map while the server answers; keep the callback of this click.
    auto view = _view;
    std::string failure;
    try {
        co_await _environment->SpendPassAsync(_kind);
        if (!view) throw std::logic_error("no map point view to update");
        // Runs after the pass is spent, so an exception from the view is logged like a failed
        // spend although the pass is already gone.
        view();
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (!failure.empty()) Engine::Debug::LogError(_errorLog + failure);
}

// ---- dungeon point ----

DungeonsMapLocation::DungeonsMapLocation(std::shared_ptr<Destinations::DungeonDestination> destination,
                                         std::shared_ptr<IMapPassEnvironment> environment)
    : _destination(std::move(destination)),
      _pass(std::make_shared<MapLocationPass>(MapPassKind::Dungeon, PassWindowId,
                                              "Error using DungeonPass: ", std::move(environment))) {
    // The pass is built in the initializer list, so a null environment throws from MapLocationPass
    // before this check runs.
    if (!_destination) throw std::invalid_argument("DungeonsMapLocation needs the dungeon destination");
}

Map::DestinationState DungeonsMapLocation::DestinationState() const {
    return _destination->State();
}

// ---- event points ----

EventMapLocation::EventMapLocation(std::shared_ptr<Destinations::EventLocationDestination> destination,
                                   std::shared_ptr<IMapPassEnvironment> environment)
    : _destination(std::move(destination)),
      _pass(std::make_shared<MapLocationPass>(MapPassKind::Scenario, PassWindowId,
                                              "Error on using ScenarioPass: ", std::move(environment))) {
    if (!_destination) throw std::invalid_argument("EventMapLocation needs its event destination");
}

Map::DestinationState EventMapLocation::DestinationState() const {
    return _destination->State();
}

}  // namespace Gameplay::Lobby::Map::MapLocations
