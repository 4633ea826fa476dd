#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math.h"
#include "Gameplay/Dungeons/DungeonOpenType.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Location {
class TemporaryLocationState;
}
namespace Gameplay::Location::LocationData {
class LocationScenario;
}

namespace Gameplay::Lobby::Map {
class IMapDestination;
}

namespace Gameplay::Lobby::Map::Destinations {

using Dungeons::DungeonOpenType;

// The announced next event scenario: which location and when it starts.
struct NextScenario {
    std::string LocationStaticId;
    Wire::DateTime StartTime{};
};

// What the map destinations reach outside themselves: the player model, the location manager, the
// dungeon service, the dialog variables, the server and its clock, the client configurations and the
// screens. AppMapDestinationsEnvironment is the running app's; tests give their own. Main thread.
class IMapDestinationsEnvironment {
public:
    using LocationScenario = Location::LocationData::LocationScenario;

    virtual ~IMapDestinationsEnvironment() = default;

    // ---- configuration (read once by each destination) ----
    // "content_states" EnabledMapDestinations; empty without the configuration.
    virtual std::vector<std::string> EnabledMapDestinations() = 0;
    virtual Wire::TimeSpan LocationScenarioExpireSoon() = 0;
    virtual std::vector<Items::InventoryItemPair> PriceForScenarioFullInfo() = 0;

    // ---- player ----
    virtual bool IsVisitedLocation(const std::string& locationId) = 0;
    virtual void AddVisitedLocation(const std::string& locationId) = 0;
    // The player's current location id ("" in none).
    virtual std::string PlayerCurrentLocationId() = 0;

    // ---- location manager ----
    virtual bool IsCompleteLocation(const std::string& locationId) = 0;
    // The saved player position of the location's cached progress; none without one.
    virtual std::optional<Engine::Vector3> SavedPlayerPosition(const std::string& locationId) = 0;
    virtual Tasks::Task<void> RefreshLocationProgressAsync(std::string locationId) = 0;
    // Refreshes the destination's location progress, then (unless cancelled) shows the destination.
    virtual Tasks::Task<void> OpenMapDestinationAsync(std::shared_ptr<IMapDestination> destination,
                                                      Tasks::CancellationToken token) = 0;
    virtual bool IsEventLocationsUnlocked() = 0;
    virtual std::shared_ptr<LocationScenario> GetLocationScenario(const std::string& locationId) = 0;
    virtual std::shared_ptr<LocationScenario> GetActiveLocationScenario() = 0;
    virtual std::optional<NextScenario> NextLocationScenario() = 0;
    // Reloads every scenario location from the server (failures are logged, not thrown).
    virtual Tasks::Task<void> RequestScenarioLocationsAsync() = 0;
    // The temporary window of the location (looked up with error logging); nullptr when it has none.
    virtual std::shared_ptr<Location::TemporaryLocationState> GetTemporaryLocationState(
        const std::string& locationId) = 0;

    // ---- dungeon service ----
    virtual bool IsDungeonAvailable() = 0;
    virtual bool IsDungeonLocked() = 0;
    virtual bool IsDungeonTutorial() = 0;
    virtual void ShowDungeon(DungeonOpenType openType) = 0;

    // ---- dialogs ----
    // The global dialog variable (0 when never set) equals value.
    virtual bool CompareGlobalVariable(const std::string& variableId, std::int32_t value) = 0;

    // ---- server ----
    virtual Wire::DateTime ServerNow() = 0;
    // BuyScenarioFullInfoCommand; throws the server's refusal.
    virtual Tasks::Task<void> BuyScenarioFullInfoAsync(std::string locationStaticId) = 0;

    // ---- inventory ----
    // Takes the items out of the local inventory.
    virtual void RemoveItems(const std::vector<Items::InventoryItemPair>& items) = 0;

    // ---- screens and travel ----
    // "InfoPopup": title, text and button are localization keys.
    virtual void ShowInfoPopup(const std::string& title, const std::string& text,
                               const std::string& button) = 0;
    // The error popup of a refused server call.
    virtual void ShowError(const std::exception_ptr& error) = 0;
    // "MapDestinationWindow" with a new popup view-model of the destination.
    virtual void ShowDestinationPopup(std::shared_ptr<IMapDestination> destination) = 0;
    // The gameplay flow's trip; false when it was refused.
    virtual Tasks::Task<bool> TryMoveToLocationAsync(std::string locationKey,
                                                     std::optional<std::string> enterPointId,
                                                     std::string loadingLocalizationKey) = 0;
};

}  // namespace Gameplay::Lobby::Map::Destinations
