/*
 * The time window is checked before completion, so a completed location is still locked or hidden
 * outside it.
 */
#include "Gameplay/Location/TemporaryLocationState.h"

#include "Gameplay/Location/ILocationManager.h"

namespace Gameplay::Location {

DestinationState TemporaryLocationState::GetState() const {
    // Read once, so that both bounds are compared with the same instant.
    const DateTime now = _serverTime.CurrentServerTime();
    if (now < _startTime) return DestinationState::LOCKED;
    if (now > _endTime) return DestinationState::HIDDEN;
    if (_locationManager != nullptr && _locationManager->IsCompleteLocation(_locationId))
        return DestinationState::COMPLETE;
    return DestinationState::AVAILABLE;
}

}  // namespace Gameplay::Location
