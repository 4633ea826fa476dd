#pragma once

#include <string>
#include <utility>

#include "Meta/NetworkManager/ServerTime.h"

namespace Gameplay::Location {

// The time window of a temporary location on the server clock. Made by the location manager; the clock
// must outlive the state. Main thread.
class TemporaryLocationState {
public:
    using DateTime = Meta::NetworkManager::ServerTime::DateTime;
    using TimeSpan = Meta::NetworkManager::ServerTime::TimeSpan;

    TemporaryLocationState(std::string locationId, DateTime startTime, DateTime endTime,
                           const Meta::NetworkManager::ServerTime& serverTime)
        : _locationId(std::move(locationId)),
          _startTime(startTime),
          _endTime(endTime),
          _serverTime(serverTime) {}

    const std::string& LocationId() const { return _locationId; }
    DateTime StartTime() const { return _startTime; }
    DateTime EndTime() const { return _endTime; }
    // The end of the window minus the server's now.
    TimeSpan LastTime() const { return _endTime - _serverTime.CurrentServerTime(); }
    bool IsExpired() const { return LastTime() <= TimeSpan::zero(); }

private:
    std::string _locationId;
    DateTime _startTime;
    DateTime _endTime;
    const Meta::NetworkManager::ServerTime& _serverTime;
};

}  // namespace Gameplay::Location
