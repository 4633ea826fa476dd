/*
 * Declares the service that owns the map's destinations, acts and points and serves them through
 * IMapService. A caller puts it in a shared_ptr, calls Initialize before using the map, and calls
 * Dispose at the end to release the reference cycles. The getters hand out shared pointers or
 * references to what Initialize built, while the private lists are the common state that the
 * status, tutorial and animation calls read.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Map/IMapServiceEnvironment.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Tasks/Cancellation.h"

namespace Gameplay::Lobby::Map {

// Forward declarations are enough here because the members only hold shared_ptr to these types;
// the source file includes the full definitions it uses.
class MapModuleConfig;

namespace Destinations {
class EventLocationDestination;
class IMapDestinationsEnvironment;
}  // namespace Destinations

namespace MapLocations {
class IMapPassEnvironment;
}

// The world map's model, built once per gameplay session from the map module configuration (the
// destinations) and the client configuration "map" (the acts). Every state is computed on demand from the
// destinations and the player's progress. Main thread.
class MapService final : public IMapService, public std::enable_shared_from_this<MapService> {
public:
    using MapActConfig = GameShared::Static::Core::MapActConfig;

    // The map tutorials in the order they are offered.
    static constexpr std::array<const char*, 10> TutorialIds = {"map_popup",
                                                                "tutor_first_location_available",
                                                                "tutor_first_location_completed",
                                                                "tutor_basilica_unlocked",
                                                                "tutor_coven_unlocked",
                                                                "tutor_arena_unlocked",
                                                                "tutor_dungeons_unlocked",
                                                                "tutor_lair_unlocked",
                                                                "tutor_events_unlocked",
                                                                "tutor_events_locked_unlocked"};

    // The order of acts matters: the position in the vector becomes the act's index, and each act
    // is linked to the one before it.
    struct Dependencies {
        std::shared_ptr<const MapModuleConfig> moduleConfig;
        std::vector<MapActConfig> acts;
        std::shared_ptr<Destinations::IMapDestinationsEnvironment> destinations;
        std::shared_ptr<MapLocations::IMapPassEnvironment> passes;
        std::shared_ptr<IMapServiceEnvironment> environment;
    };

    // Throws std::invalid_argument without a module configuration or an environment.
    explicit MapService(Dependencies dependencies);
    ~MapService() override;

    // In configuration order. The reference is to the live list, which Initialize clears and
    // refills.
    const std::vector<std::shared_ptr<IMapDestination>>& Destinations() const override {
        return _destinations;
    }
    // Empty until the first progress animation is started.
    std::optional<std::int32_t> LastShownAnimationStage() const override { return _lastShownAnimationStage; }
    void Initialize() override;
    std::shared_ptr<IMapDestination> MapDestinationById(const std::string& id) override;
    std::shared_ptr<IMapDestination> MapDestinationByLocationId(const std::string& locationId) override;
    std::shared_ptr<StoryAct> GetCurrentStoryAct() override;
    Tasks::Task<EventLocations> GetCurrentEventLocations() override;
    std::shared_ptr<MapLocations::PinnedMapLocation> GetPinnedMapLocation(PinnedLocationType type) override;
    // Null when the map has no dungeon destination, or before Initialize.
    std::shared_ptr<MapLocations::DungeonsMapLocation> GetDungeonsMapLocation() override {
        return _dungeonsMapLocation;
    }
    bool IsPinnedLocationBlockedByLevel(PinnedLocationType type) override;
    // Yields only AVAILABLE or LOCKED, and throws std::out_of_range for a value outside the four
    // places.
    DestinationState GetPinnedLocationStatus(PinnedLocationType type) override;
    void TryOpenPinnedLocation(PinnedLocationType type) override;
    Tasks::Task<void> TryShowMapTutorials(bool force, Tasks::CancellationToken token) override;
    Tasks::Task<void> TryShowLocationProgressAnimation(IMapProgressAnimations& animations,
                                                       Tasks::CancellationToken token) override;
    std::string GetLocationNameById(const std::string& locationId) override;
    // Cancels the lifetime token and lets the acts, destinations and map points go.
    void Dispose() override;

    // Empty before Initialize and after Dispose.
    const std::vector<std::shared_ptr<StoryAct>>& Acts() const { return _acts; }

private:
    // The last parameter goes in and out: it brings the previous act's last destination and takes
    // back this act's.
    std::shared_ptr<StoryAct> CreateAct(std::int32_t index, const MapActConfig& config,
                                        std::shared_ptr<const StoryAct> previousAct,
                                        std::shared_ptr<IMapDestination>& previousDestination);
    // Returns the cached point or makes it on first request.
    std::shared_ptr<MapLocations::EventMapLocation> EventMapLocationOf(
        const std::shared_ptr<Destinations::EventLocationDestination>& destination);

    Dependencies _dependencies;
    std::vector<std::shared_ptr<IMapDestination>> _destinations;
    // Compared with the newly counted stage to avoid replaying it. Neither Initialize nor Dispose
    // resets it.
    std::optional<std::int32_t> _lastShownAnimationStage;
    std::vector<std::shared_ptr<StoryAct>> _acts;
    std::map<PinnedLocationType, std::shared_ptr<MapLocations::PinnedMapLocation>> _pinnedLocations;
    // Found once in Initialize by scene key and opened by TryOpenPinnedLocation; null if the map
    // has no such destination.
    std::shared_ptr<IMapDestination> _basilicaDestination;
    std::shared_ptr<IMapDestination> _lairDestination;
    std::shared_ptr<MapLocations::DungeonsMapLocation> _dungeonsMapLocation;
    // A subset of _destinations in the same order, sharing ownership of the same objects.
    std::vector<std::shared_ptr<Destinations::EventLocationDestination>> _eventLocationDestinations;
    // Keyed by the pointer itself, so two destinations with equal ids would still get separate
    // points. The shared key keeps its destination alive, so its address cannot be reused while
    // the entry exists.
    std::map<std::shared_ptr<Destinations::EventLocationDestination>,
             std::shared_ptr<MapLocations::EventMapLocation>>
        _eventMapLocations;
    // Set from Initialize until Dispose; null outside that span, which the code tests before
    // taking a token.
    std::unique_ptr<Tasks::CancellationTokenSource> _lifetime;
};

}  // namespace Gameplay::Lobby::Map
