/*
 * Answers a pinned place's state by asking the map service on each call, and gives LOCKED when it
 * was constructed with a null service.
 */
#include <utility>

#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Map/MapLocations/MapLocations.h"

namespace Gameplay::Lobby::Map::MapLocations {

PinnedMapLocation::PinnedMapLocation(PinnedLocationType type, std::shared_ptr<IMapService> mapService)
    : _type(type), _mapService(std::move(mapService)) {}

Map::DestinationState PinnedMapLocation::DestinationState() const {
    return _mapService ? _mapService->GetPinnedLocationStatus(_type) : Map::DestinationState::LOCKED;
}

}  // namespace Gameplay::Lobby::Map::MapLocations
