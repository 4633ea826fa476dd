#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Gameplay/Lobby/Map/IMapDestination.h"
#include "Gameplay/Lobby/Map/PinnedLocationType.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Lobby::Map {

class IMapProgressAnimations;
class StoryAct;

namespace MapLocations {
class DungeonsMapLocation;
class EventMapLocation;
class PinnedMapLocation;
}  // namespace MapLocations

// The world map's model: the destinations, the story acts, the pinned places, the dungeons point and the
// event points; it decides the pinned statuses, the current act and the event points to show, and plays
// the map tutorials and the act progress animation. A gameplay service registered by the gameplay
// initializer; implemented by the lobby subsystem (`MapService`). Main thread.
class IMapService : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    using EventLocations = std::vector<std::shared_ptr<MapLocations::EventMapLocation>>;

    // Every destination of the map module configuration, in its order; empty before Initialize.
    virtual const std::vector<std::shared_ptr<IMapDestination>>& Destinations() const = 0;
    // The act progress stage the progress animation played last; empty until it first plays.
    virtual std::optional<std::int32_t> LastShownAnimationStage() const = 0;
    // Builds the model; called once by the gameplay initializer.
    virtual void Initialize() = 0;
    // The first destination of that id (ordinal); nullptr without one.
    virtual std::shared_ptr<IMapDestination> MapDestinationById(const std::string& id) = 0;
    // The first destination of that location; nullptr without one.
    virtual std::shared_ptr<IMapDestination> MapDestinationByLocationId(const std::string& locationId) = 0;
    // The first act with a slot that is not COMPLETE; nullptr once every act is complete.
    virtual std::shared_ptr<StoryAct> GetCurrentStoryAct() = 0;
    // Refreshes the event scenarios from the server and gives the event points to show; the same objects
    // for the same destinations on every call. Never fails: errors give an empty list.
    virtual Tasks::Task<EventLocations> GetCurrentEventLocations() = 0;
    virtual std::shared_ptr<MapLocations::PinnedMapLocation> GetPinnedMapLocation(
        PinnedLocationType type) = 0;
    // nullptr on a map without a dungeon destination.
    virtual std::shared_ptr<MapLocations::DungeonsMapLocation> GetDungeonsMapLocation() = 0;
    // Throws std::out_of_range naming "pinnedLocationType" for a value outside the enumeration.
    virtual bool IsPinnedLocationBlockedByLevel(PinnedLocationType type) = 0;
    // AVAILABLE or LOCKED; throws std::out_of_range as above.
    virtual DestinationState GetPinnedLocationStatus(PinnedLocationType type) = 0;
    // Opens what the pinned place leads to when it is AVAILABLE; throws std::out_of_range as above.
    virtual void TryOpenPinnedLocation(PinnedLocationType type) = 0;
    // Offers the map tutorials in their fixed order; ends between steps once token is cancelled.
    virtual Tasks::Task<void> TryShowMapTutorials(bool force, Tasks::CancellationToken token) = 0;
    // Plays the act progress animation on the map popup's animations view when the stage changed since the
    // last time it played.
    virtual Tasks::Task<void> TryShowLocationProgressAnimation(IMapProgressAnimations& animations,
                                                               Tasks::CancellationToken token) = 0;
    // The localization key of the location's display name; empty when no destination knows the id.
    virtual std::string GetLocationNameById(const std::string& locationId) = 0;
};

}  // namespace Gameplay::Lobby::Map
