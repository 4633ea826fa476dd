#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Gameplay/Location/ILocationManager.h"
#include "Tasks/Task.h"

namespace Gameplay::Location {

// The location world's manager: the player's location state, its loading, set-up, finish and restart.
// One per gameplay session, registered in the gameplay service locator. Main thread.
class LocationManager : public ILocationManager {
public:
    LocationManager();
    ~LocationManager() override;

    // Reads the location configuration and prepares the manager; awaited by the gameplay initializer.
    Tasks::Task<void> Initialize();

    bool IsCompleteLocation(const std::string& locationId) const override;
    Tasks::Task<std::optional<LocationProgressDto>> RefreshLocationProgressAsync(
        std::string locationId) override;
    std::optional<LocationProgressDto> TryGetLocationProgress(
        const std::string& locationStaticId) const override;
    std::shared_ptr<const Configuration::LocationConfig> LocationConfigById(const std::string& locationId,
                                                                            bool logError) const override;
    std::shared_ptr<TemporaryLocationState> GetTemporaryLocationState(
        const Configuration::LocationConfig& locationConfig) override;
    Location::LocationEvents& LocationEvents() override { return _events; }
    std::string CurrentLocationId() const override { return _currentLocationId; }

    void Dispose() override;

private:
    Location::LocationEvents _events;
    std::string _currentLocationId;
};

}  // namespace Gameplay::Location
