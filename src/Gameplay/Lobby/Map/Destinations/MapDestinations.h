#pragma once

// The eight destination kinds of the world map. MapDestinationsFactory makes them from their records.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Lobby/Map/Destinations/BaseMapDestination.h"

namespace Gameplay::Lobby::Map::Destinations {

// A story location: open while its predecessor is complete and an act places it.
class LocationDestination : public BaseMapDestination<LocationDestinationConfig> {
public:
    LocationDestination(std::shared_ptr<const LocationDestinationConfig> config,
                        std::shared_ptr<IMapDestinationsEnvironment> environment);

    bool CompleteAvailable() const { return _config->CompleteAvailable(); }
    // With CompleteAvailable also in COMPLETE.
    bool IsOpenAvailable() const override;

protected:
    DestinationState GetState() const override;
};

// Locations sharing one map point; the current one is where the player stands, else the first not
// complete one (or one with a saved position).
class LocationsGroupDestination : public LocationDestination {
public:
    LocationsGroupDestination(std::shared_ptr<const LocationsGroupDestinationConfig> config,
                              std::shared_ptr<IMapDestinationsEnvironment> environment);

    const std::vector<SubLocationConfig>& Locations() const { return _groupConfig->locations; }
    const SubLocationConfig& GetCurrentLocationData() const;
    bool IsCurrentLocationVisited() const;
    // The last sub-location is complete.
    bool IsCompleted() const;

    const std::string& SubName() const override { return GetCurrentLocationData().name; }
    const std::string& LocationSceneKey() const override { return GetCurrentLocationData().locationId; }
    bool IsVisited() const override { return IsCurrentLocationVisited(); }
    bool IsComplete() const override { return IsCompleted(); }

private:
    std::shared_ptr<const LocationsGroupDestinationConfig> _groupConfig;
};

// Locations chosen by global dialog variables, with a default; follows the variables on every read.
class LocationsVariableGroupDestination : public LocationDestination {
public:
    LocationsVariableGroupDestination(std::shared_ptr<const LocationsVariableGroupDestinationConfig> config,
                                      std::shared_ptr<IMapDestinationsEnvironment> environment);

    const std::vector<VariableSubLocationConfig>& Locations() const { return _variableConfig->locations; }
    const SubLocationConfig& DefaultLocation() const { return _variableConfig->defaultLocation; }
    const SubLocationConfig& GetCurrentLocationData() const;
    bool IsCurrentLocationVisited() const;
    bool IsCompleted() const;

    const std::string& Name() const override { return GetCurrentLocationData().name; }
    const std::string& SubName() const override { return GetCurrentLocationData().name; }
    const std::string& Icon() const override { return GetCurrentLocationData().icon; }
    const std::string& LocationSceneKey() const override { return GetCurrentLocationData().locationId; }
    bool IsVisited() const override { return IsCurrentLocationVisited(); }
    bool IsComplete() const override { return IsCompleted(); }

private:
    std::shared_ptr<const LocationsVariableGroupDestinationConfig> _variableConfig;
};

// The dungeon's tutorial location: a tap refreshes its progress and opens the dungeon screen; no popup.
class TutorialDungeonDestination : public LocationDestination {
public:
    TutorialDungeonDestination(std::shared_ptr<const TutorialDungeonDestinationConfig> config,
                               std::shared_ptr<IMapDestinationsEnvironment> environment);

    Tasks::Task<void> ShowDestination() override;
    Tasks::Task<void> Visit() override;
};

// A timed event location: its scenario run, the announced next one, and the purchase of its details.
class EventLocationDestination : public BaseMapDestination<EventLocationDestinationConfig> {
public:
    using LocationScenario = IMapDestinationsEnvironment::LocationScenario;
    using TimeSpan = Wire::TimeSpan;

    EventLocationDestination(std::shared_ptr<const EventLocationDestinationConfig> config,
                             std::shared_ptr<IMapDestinationsEnvironment> environment);

    bool FromDungeon() const { return _config->FromDungeon(); }
    bool IsVisited() const override { return true; }
    bool IsFullInfoAvailable() const override;
    std::vector<Items::InventoryItemPair> FullInfoPrice() const override { return _fullInfoPrice; }
    bool IsPurchaseFullInfoAvailable() const override;
    // The price leaves the inventory only after the server accepted; a refusal shows its error. onComplete
    // runs in both cases.
    void PurchaseFullInfo(std::function<void()> onComplete) override;

    std::shared_ptr<LocationScenario> GetLocationScenario() const;
    std::optional<NextScenario> GetNextLocationScenario() const;
    // The time to the start of the announced next scenario of this location and the span the countdown
    // covers; false (both zero) without one.
    bool TryGetTimeForUnlock(TimeSpan& time, TimeSpan& totalTime) const;
    bool IsWaitForUnlock() const;

protected:
    DestinationState GetState() const override;

private:
    Tasks::Task<void> PurchaseFullInfoAsync(std::function<void()> onComplete);

    TimeSpan _locationScenarioExpireSoon{};
    std::vector<Items::InventoryItemPair> _fullInfoPrice;
};

// A seasonal location open within its time window.
class TemporaryLocationDestination : public BaseMapDestination<TemporaryLocationDestinationConfig> {
public:
    TemporaryLocationDestination(std::shared_ptr<const TemporaryLocationDestinationConfig> config,
                                 std::shared_ptr<IMapDestinationsEnvironment> environment);

    bool IsVisited() const override { return true; }

protected:
    DestinationState GetState() const override;

private:
    std::shared_ptr<Location::TemporaryLocationState> _temporaryLocationState;
};

// A placeholder point: always locked, shows its locked description.
class FakeDestination : public BaseMapDestination<FakeDestinationConfig> {
public:
    using BaseMapDestination::BaseMapDestination;

protected:
    DestinationState GetState() const override { return DestinationState::LOCKED; }
};

// The dungeon point: a tap opens the dungeon screen while the dungeon is available.
class DungeonDestination : public BaseMapDestination<DungeonDestinationConfig> {
public:
    using BaseMapDestination::BaseMapDestination;

    bool IsVisited() const override;
    bool IsComplete() const override { return !IsOpenAvailable(); }
    bool IsOpenAvailable() const override;

protected:
    DestinationState GetState() const override;
    Tasks::Task<void> OpenInternal(Tasks::CancellationToken token) override;
};

}  // namespace Gameplay::Lobby::Map::Destinations
