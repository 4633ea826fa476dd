/*
 * Builds the map from its configuration and answers what is open, current or next to show.
 * Initialize creates the destinations first, then the acts whose slots look them up, then the
 * pinned, dungeon and event points. Later calls work out states from those objects and the
 * environment, and the coroutines hold a shared pointer to the service while they wait. Acts and
 * destinations refer to each other, and pinned points hold the service strongly, so Dispose has to
 * break these links before the memory can be freed.
 */
#include "Gameplay/Lobby/Map/MapService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinations.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinationsFactory.h"
#include "Gameplay/Lobby/Map/IMapProgressAnimations.h"
#include "Gameplay/Lobby/Map/MapLocations/MapLocations.h"
#include "Gameplay/Lobby/Map/MapModuleConfig.h"
#include "Gameplay/Lobby/Map/StoryAct.h"

namespace Gameplay::Lobby::Map {

namespace {

// Matched against a destination's LocationSceneKey, not its Id.
constexpr const char* BasilicaLocationId = "location3";
constexpr const char* LairLocationId = "location6";
// The completed locations that open the basilica and the lair.
constexpr const char* BasilicaUnlockLocationId = "location2_01";
constexpr const char* LairUnlockLocationId = "location4";
// Passed to ShowStage in place of the counted stage when the current act's first slot is locked,
// or when a later act has its first slot available.
constexpr std::int32_t ActTransitionStage = 7;

// Stops values cast from outside the four places. Without it such a value would pass quietly
// through the switches and come out as LOCKED or not blocked.
void RequireKnown(PinnedLocationType type) {
    switch (type) {
        case PinnedLocationType::Arena:
        case PinnedLocationType::Coven:
        case PinnedLocationType::Basilica:
        case PinnedLocationType::Lair:
            return;
    }
    throw std::out_of_range(Engine::Format("pinnedLocationType {0}", static_cast<std::int32_t>(type)));
}

// A null slot counts as LOCKED, the same as a slot without a destination.
DestinationState StateOf(const std::shared_ptr<MapLocations::StoryMapLocation>& slot) {
    return slot ? slot->DestinationState() : DestinationState::LOCKED;
}

}  // namespace

// Only the module configuration and the environment are checked here. Missing passes show up
// later, when a dungeon or event point is built and MapLocationPass throws.
MapService::MapService(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.moduleConfig)
        throw std::invalid_argument("MapService without a map module configuration");
    if (!_dependencies.environment) throw std::invalid_argument("MapService without an environment");
}

MapService::~MapService() = default;

// Separate from the constructor because shared_from_this works only once a shared_ptr owns the
// service; otherwise it throws std::bad_weak_ptr. The destinations must be filled before the acts
// and the lookups below, which search them.
void MapService::Initialize() {
    _lifetime = std::make_unique<Tasks::CancellationTokenSource>();

    const Destinations::MapDestinationsFactory factory(_dependencies.destinations);
    _destinations.clear();
    for (const auto& config : _dependencies.moduleConfig->Destinations())
        _destinations.push_back(factory.Create(config));

    _acts.clear();
    // Both carry over from act to act: previousAct links the acts, and CreateAct advances
    // previousDestination by reference. Acts with destinations a, b and then c give the chain a
    // after nothing, b after a, c after b.
    std::shared_ptr<const StoryAct> previousAct;
    std::shared_ptr<IMapDestination> previousDestination;
    for (std::size_t i = 0; i < _dependencies.acts.size(); ++i) {
        auto act =
            CreateAct(static_cast<std::int32_t>(i), _dependencies.acts[i], previousAct, previousDestination);
        // Copied before the next line moves act into the list.
        previousAct = act;
        _acts.push_back(std::move(act));
    }

    _pinnedLocations.clear();
    // Each point receives a strong pointer to this service, so the service stays alive until
    // Dispose clears this map.
    for (const auto type : {PinnedLocationType::Arena, PinnedLocationType::Coven,
                            PinnedLocationType::Basilica, PinnedLocationType::Lair})
        _pinnedLocations[type] = std::make_shared<MapLocations::PinnedMapLocation>(type, shared_from_this());

    // Stays null when no destination has that scene key; TryOpenPinnedLocation then does nothing
    // for the place.
    _basilicaDestination = MapDestinationByLocationId(BasilicaLocationId);
    _lairDestination = MapDestinationByLocationId(LairLocationId);

    std::shared_ptr<Destinations::DungeonDestination> dungeon;
    // The first dungeon destination in configuration order wins; further ones get no point.
    for (const auto& destination : _destinations)
        if (auto typed = std::dynamic_pointer_cast<Destinations::DungeonDestination>(destination)) {
            dungeon = std::move(typed);
            break;
        }
    // A map without a dungeon destination has no dungeons point.
    _dungeonsMapLocation = dungeon ? std::make_shared<MapLocations::DungeonsMapLocation>(std::move(dungeon),
                                                                                         _dependencies.passes)
                                   : nullptr;

    // Events that come from a dungeon are left out, so neither the current event list nor the
    // event tutorials consider them.
    _eventLocationDestinations.clear();
    for (const auto& destination : _destinations)
        if (auto typed = std::dynamic_pointer_cast<Destinations::EventLocationDestination>(destination))
            if (!typed->FromDungeon()) _eventLocationDestinations.push_back(std::move(typed));
}

// Makes an act with a fixed number of slots and links its destinations into the running chain. On
// return previousDestination is the act's last filled destination, or unchanged if it has none.
std::shared_ptr<StoryAct> MapService::CreateAct(std::int32_t index, const MapActConfig& config,
                                                std::shared_ptr<const StoryAct> previousAct,
                                                std::shared_ptr<IMapDestination>& previousDestination) {
    StoryAct::Slots slots;
    for (std::int32_t s = 0; s < StoryAct::ActLocationsCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        // Slots past the configured list are made empty, and configured locations past
        // ActLocationsCount are ignored. An unknown id gives a null destination, which behaves
        // like an empty slot.
        slots[at] = at < config.Locations.size() ? std::make_shared<MapLocations::StoryMapLocation>(
                                                       s, MapDestinationById(config.Locations[at]))
                                                 : std::make_shared<MapLocations::StoryMapLocation>(s);
    }
    auto act = std::make_shared<StoryAct>(index, config.ActId, config.LocalizationKey, std::move(slots),
                                          std::move(previousAct));
    // The chain runs across acts: the first filled slot follows the last filled slot of the act before.
    for (const auto& slot : act->Locations()) {
        const auto& destination = slot->LocationDestination();
        // Skipping leaves previousDestination as it was, so the chain jumps the gap: with slots a,
        // empty, c, destination c follows a.
        if (!destination) continue;
        // The destination gets the act whose slot already holds it; Dispose undoes this with null
        // arguments.
        destination->Initialize(act, previousDestination);
        previousDestination = destination;
    }
    return act;
}

// Scans in configuration order, so the first of duplicate ids is returned, and nullptr if none
// matches.
std::shared_ptr<IMapDestination> MapService::MapDestinationById(const std::string& id) {
    for (const auto& destination : _destinations)
        if (destination && destination->Id() == id) return destination;
    return nullptr;
}

std::shared_ptr<IMapDestination> MapService::MapDestinationByLocationId(const std::string& locationId) {
    for (const auto& destination : _destinations)
        if (destination && destination->LocationSceneKey() == locationId) return destination;
    return nullptr;
}

// Whole destinations take precedence; only then are the places inside location groups searched. An
// unknown id gives an empty string.
std::string MapService::GetLocationNameById(const std::string& locationId) {
    if (const auto destination = MapDestinationByLocationId(locationId)) return destination->Name();
    for (const auto& destination : _destinations) {
        const auto group = std::dynamic_pointer_cast<Destinations::LocationsGroupDestination>(destination);
        if (!group) continue;
        for (const auto& sub : group->Locations())
            if (sub.locationId == locationId) return sub.name;
    }
    return {};
}

// The first act with a slot that is not COMPLETE. An empty slot is LOCKED, so an act with one is
// not passed over. Gives nullptr when every slot of every act is complete, or when there are no
// acts.
std::shared_ptr<StoryAct> MapService::GetCurrentStoryAct() {
    for (const auto& act : _acts)
        for (const auto& slot : act->Locations())
            if (StateOf(slot) != DestinationState::COMPLETE) return act;
    return nullptr;
}

std::shared_ptr<MapLocations::EventMapLocation> MapService::EventMapLocationOf(
    const std::shared_ptr<Destinations::EventLocationDestination>& destination) {
    // One point is kept per destination, so its unlock button flag and last shown animation state
    // survive repeated refreshes. The lookup inserts a null entry on first use, filled on the next
    // line.
    auto& cached = _eventMapLocations[destination];
    if (!cached) cached = std::make_shared<MapLocations::EventMapLocation>(destination, _dependencies.passes);
    return cached;
}

Tasks::Task<IMapService::EventLocations> MapService::GetCurrentEventLocations() {
    auto self = shared_from_this();
    EventLocations result;
    try {
        // The states below are read after this request has finished; a failure skips them and ends
        // in an empty list.
        co_await _dependencies.environment->RequestScenarioLocationsAsync();
        for (const auto& destination : _eventLocationDestinations)
            if (destination->State() == DestinationState::AVAILABLE || destination->IsWaitForUnlock())
                result.push_back(EventMapLocationOf(destination));
        // Fallback when nothing is available or waiting: only the first completed event is
        // returned. States COMPLETE, COMPLETE, LOCKED with none waiting give one point, the first.
        if (result.empty()) {
            for (const auto& destination : _eventLocationDestinations)
                if (destination->State() == DestinationState::COMPLETE) {
                    result.push_back(EventMapLocationOf(destination));
                    break;
                }
        }
    } catch (const std::exception& error) {
        Engine::Debug::LogError(
            Engine::Format("Error while refreshing current event locations: {0}", error.what()));
        // Drops points gathered before the exception, so callers get a whole list or an empty one.
        result.clear();
    }
    co_return result;
}

// Gives nullptr for a known place before Initialize and after Dispose, when the map is empty.
std::shared_ptr<MapLocations::PinnedMapLocation> MapService::GetPinnedMapLocation(PinnedLocationType type) {
    RequireKnown(type);
    const auto it = _pinnedLocations.find(type);
    return it == _pinnedLocations.end() ? nullptr : it->second;
}

bool MapService::IsPinnedLocationBlockedByLevel(PinnedLocationType type) {
    RequireKnown(type);
    switch (type) {
        case PinnedLocationType::Arena:
            return !_dependencies.environment->IsOnlineRoomsAvailable();
        case PinnedLocationType::Coven:
            return !_dependencies.environment->IsUnionsAvailable();
        // The basilica and the lair depend on completed locations instead, so they are not
        // reported as blocked by level.
        default:
            return false;
    }
}

DestinationState MapService::GetPinnedLocationStatus(PinnedLocationType type) {
    // This call also rejects unknown types, which is why the switch below needs no default.
    if (IsPinnedLocationBlockedByLevel(type)) return DestinationState::LOCKED;
    auto& environment = *_dependencies.environment;
    bool open = false;
    switch (type) {
        case PinnedLocationType::Arena:
            open = environment.IsOnlineRoomsAvailable();
            break;
        case PinnedLocationType::Coven:
            open = environment.IsUnionsAvailable();
            break;
        case PinnedLocationType::Basilica:
            open = environment.IsLocationCompleted(BasilicaUnlockLocationId);
            break;
        case PinnedLocationType::Lair:
            open = environment.IsLocationCompleted(LairUnlockLocationId);
            break;
    }
    return open ? DestinationState::AVAILABLE : DestinationState::LOCKED;
}

void MapService::TryOpenPinnedLocation(PinnedLocationType type) {
    // Covers both the level block and an uncompleted unlock location, so a tap on a closed place
    // does nothing.
    if (GetPinnedLocationStatus(type) != DestinationState::AVAILABLE) return;
    // Dispose cancels this token, which ties the opening to the service's lifetime. Without a
    // lifetime a default token is used.
    const auto token = _lifetime ? _lifetime->Token() : Tasks::CancellationToken();
    switch (type) {
        case PinnedLocationType::Arena:
            _dependencies.environment->OpenPvpHistory();
            break;
        case PinnedLocationType::Coven:
            _dependencies.environment->OpenUnionsPopup();
            break;
        case PinnedLocationType::Basilica:
            if (_basilicaDestination) _basilicaDestination->TryOpen(token).Forget();
            break;
        case PinnedLocationType::Lair:
            if (_lairDestination) _lairDestination->TryOpen(token).Forget();
            break;
    }
}

// Offers the tutorials one after another, each awaited before the next condition is tested, so a
// condition sees progress made meanwhile. Cancellation is checked after each awaited step and
// stops the rest; force is only passed on.
Tasks::Task<void> MapService::TryShowMapTutorials(bool force, Tasks::CancellationToken token) {
    auto self = shared_from_this();
    auto& environment = *_dependencies.environment;
    const auto step = [&](std::size_t index) {
        return environment.TryShowTutorialAction(TutorialIds[index], force);
    };
    co_await step(0);
    if (token.IsCancellationRequested()) co_return;

    const auto act = GetCurrentStoryAct();
    const auto firstSlot = act ? act->Locations()[0] : nullptr;
    // This is the first slot of the current act, not of the first act. With every act complete
    // there is no slot, and this tutorial and the next are skipped.
    if (firstSlot && firstSlot->DestinationState() == DestinationState::AVAILABLE) {
        co_await step(1);
        if (token.IsCancellationRequested()) co_return;
    }
    // Not an else branch: the state is read again, so a slot completed during the previous step is
    // offered this tutorial in the same run.
    if (firstSlot && firstSlot->DestinationState() == DestinationState::COMPLETE) {
        co_await step(2);
        if (token.IsCancellationRequested()) co_return;
    }
    // Must keep the order of TutorialIds from index 3 on, since the index is 3 + i: basilica 3,
    // coven 4, arena 5.
    const PinnedLocationType pinned[] = {PinnedLocationType::Basilica, PinnedLocationType::Coven,
                                         PinnedLocationType::Arena};
    for (std::size_t i = 0; i < 3; ++i) {
        if (GetPinnedLocationStatus(pinned[i]) != DestinationState::AVAILABLE) continue;
        co_await step(3 + i);
        if (token.IsCancellationRequested()) co_return;
    }
    if (_dungeonsMapLocation && _dungeonsMapLocation->DestinationState() == DestinationState::AVAILABLE) {
        co_await step(6);
        if (token.IsCancellationRequested()) co_return;
    }
    if (GetPinnedLocationStatus(PinnedLocationType::Lair) == DestinationState::AVAILABLE) {
        co_await step(7);
        if (token.IsCancellationRequested()) co_return;
    }
    const auto anyEvent = [&](auto&& test) {
        return std::any_of(_eventLocationDestinations.begin(), _eventLocationDestinations.end(),
                           [&](const auto& destination) { return test(*destination); });
    };
    if (anyEvent([](const auto& d) { return d.State() == DestinationState::AVAILABLE; })) {
        co_await step(8);
        if (token.IsCancellationRequested()) co_return;
    }
    if (anyEvent([](const auto& d) { return d.IsWaitForUnlock(); })) co_await step(9);
}

// The animations object is held by reference across the awaits, so the caller must keep it alive
// until the task ends.
Tasks::Task<void> MapService::TryShowLocationProgressAnimation(IMapProgressAnimations& animations,
                                                               Tasks::CancellationToken) {
    auto self = shared_from_this();
    const auto act = GetCurrentStoryAct();
    // With every act complete there is no act to animate.
    if (!act) co_return;
    const auto& slots = act->Locations();
    // One more than the act's completed slots: none complete gives 1, two complete give 3.
    const auto stage =
        1 + static_cast<std::int32_t>(std::count_if(slots.begin(), slots.end(), [](const auto& slot) {
            return StateOf(slot) == DestinationState::COMPLETE;
        }));
    if (_lastShownAnimationStage == stage) co_return;
    // Stored before the animation is awaited, so a second call meanwhile with the same stage
    // returns at once. The counted stage is kept even where ActTransitionStage is shown.
    _lastShownAnimationStage = stage;
    const auto first = StateOf(slots[0]);
    if (first == DestinationState::LOCKED) {
        animations.ShowComingSoon(false);
        co_await animations.ShowStage(ActTransitionStage, false, false);
    } else if (act->Index() != 0 && first == DestinationState::AVAILABLE) {
        // For example, act index 1 with its first slot available and none complete counts stage 1
        // but shows 7.
        co_await animations.ShowStage(ActTransitionStage, false, true);
    } else {
        co_await animations.ShowStage(stage, false, true);
    }
}

// Cancels openings first, then breaks the links. A second call finds no lifetime and no acts and
// changes nothing.
void MapService::Dispose() {
    if (_lifetime) {
        _lifetime->Cancel();
        _lifetime->Dispose();
        _lifetime.reset();
    }
    // The acts, their destinations and the pinned points refer to each other and to this service.
    for (const auto& act : _acts)
        for (const auto& slot : act->Locations())
            if (const auto& destination = slot->LocationDestination())
                destination->Initialize(nullptr, nullptr);
    // Cleared after the loop, which reaches the destinations through the acts.
    _acts.clear();
    _pinnedLocations.clear();
    _eventMapLocations.clear();
}

}  // namespace Gameplay::Lobby::Map
