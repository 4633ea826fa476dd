#pragma once

#include <string>
#include <utility>

#include "Gameplay/Lobby/Map/DestinationState.h"
#include "Meta/NetworkManager/ServerTime.h"

namespace Gameplay::Location {
class ILocationManager;

// The world map's state of a destination.
using Lobby::Map::DestinationState;
}  // namespace Gameplay::Location

namespace Gameplay::Location {

// The time window of a temporary location on the server clock. Made by the location manager; the clock
// must outlive the state. Main thread.
class TemporaryLocationState {
public:
    using DateTime = Meta::NetworkManager::ServerTime::DateTime;
    using TimeSpan = Meta::NetworkManager::ServerTime::TimeSpan;

    TemporaryLocationState(std::string locationId, DateTime startTime, DateTime endTime,
                           const Meta::NetworkManager::ServerTime& serverTime,
                           const ILocationManager* locationManager = nullptr)
        : _locationId(std::move(locationId)),
          _startTime(startTime),
          _endTime(endTime),
          _serverTime(serverTime),
          _locationManager(locationManager) {}

    const std::string& LocationId() const { return _locationId; }
    DateTime StartTime() const { return _startTime; }
    DateTime EndTime() const { return _endTime; }
    // The end of the window minus the server's now.
    TimeSpan LastTime() const { return _endTime - _serverTime.CurrentServerTime(); }
    bool IsExpired() const { return LastTime() <= TimeSpan::zero(); }
    TimeSpan UnlockTime() const { return _startTime - _serverTime.CurrentServerTime(); }
    TimeSpan TotalTime() const { return _endTime - _startTime; }
    // Locked before the window, hidden after it; within it (both bounds included) complete or available
    // by the location manager (available without one).
    DestinationState GetState() const;

private:
    std::string _locationId;
    DateTime _startTime;
    DateTime _endTime;
    const Meta::NetworkManager::ServerTime& _serverTime;
    const ILocationManager* _locationManager;
};

}  // namespace Gameplay::Location
