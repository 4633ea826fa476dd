#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/IDisposable.h"
#include "Gameplay/Interfaces/ILocationCompletion.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Gameplay/Location/TemporaryLocationState.h"
#include "Network/GameShared/Location/Data/LocationProgressDto.h"
#include "Tasks/Task.h"

namespace Gameplay::Location {

// The location world's manager as the player's progression uses it, registered in the gameplay service
// locator. Implemented by the location world subsystem (LocationManager). Main thread.
class ILocationManager : public Core::IDisposable, public ILocationCompletion {
public:
    using LocationProgressDto = GameShared::Location::Data::LocationProgressDto;

    // Asks the server for the location's progress, keeps it and gives it; empty when the server refused.
    // Other failures reach the caller.
    virtual Tasks::Task<std::optional<LocationProgressDto>> RefreshLocationProgressAsync(
        std::string locationId) = 0;
    // The kept server progress of the location, or empty.
    virtual std::optional<LocationProgressDto> TryGetLocationProgress(
        const std::string& locationStaticId) const = 0;
    // The location's configuration, or nullptr (logged as an error when logError).
    virtual std::shared_ptr<const Configuration::LocationConfig> LocationConfigById(
        const std::string& locationId, bool logError) const = 0;
    // The time window of a temporary location, or nullptr for any other.
    virtual std::shared_ptr<TemporaryLocationState> GetTemporaryLocationState(
        const Configuration::LocationConfig& locationConfig) = 0;
    // The event hooks of the current location; they live as long as the manager.
    virtual Location::LocationEvents& LocationEvents() = 0;
    // The id of the location the player is in; empty in the lobby.
    virtual std::string CurrentLocationId() const = 0;
};

}  // namespace Gameplay::Location
