/*
 * Scans an act's slots in slot order, skipping empty ones, so the result follows their states at
 * the call.
 */
#include "Gameplay/Lobby/Map/StoryAct.h"

#include "Gameplay/Lobby/Map/MapLocations/MapLocations.h"

namespace Gameplay::Lobby::Map {

std::shared_ptr<MapLocations::StoryMapLocation> StoryAct::GetFirstAvailableLocation() const {
    for (const auto& slot : _locations)
        if (slot && slot->DestinationState() == DestinationState::AVAILABLE) return slot;
    return nullptr;
}

}  // namespace Gameplay::Lobby::Map
