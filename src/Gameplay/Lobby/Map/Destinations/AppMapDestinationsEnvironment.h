#pragma once

#include "Gameplay/Lobby/Map/Destinations/IMapDestinationsEnvironment.h"

namespace Gameplay::Lobby::Map::Destinations {

// The destinations' surroundings in the running app: the gameplay services of the session (player model,
// location manager, dungeon service, dialog manager, gameplay flow), the game server and its clock, the
// global configuration and the UI manager. Made by the world map service; what is missing (tools, tests)
// reads as empty and does nothing. Main thread.
class AppMapDestinationsEnvironment final : public IMapDestinationsEnvironment {
public:
    static constexpr const char* ErrorTitleKey = "popup/location_error_title";
    static constexpr const char* ErrorButtonKey = "popup/location_error_button";

    std::vector<std::string> EnabledMapDestinations() override;
    Wire::TimeSpan LocationScenarioExpireSoon() override;
    std::vector<Items::InventoryItemPair> PriceForScenarioFullInfo() override;
    bool IsVisitedLocation(const std::string& locationId) override;
    void AddVisitedLocation(const std::string& locationId) override;
    std::string PlayerCurrentLocationId() override;
    bool IsCompleteLocation(const std::string& locationId) override;
    std::optional<Engine::Vector3> SavedPlayerPosition(const std::string& locationId) override;
    Tasks::Task<void> RefreshLocationProgressAsync(std::string locationId) override;
    Tasks::Task<void> OpenMapDestinationAsync(std::shared_ptr<IMapDestination> destination,
                                              Tasks::CancellationToken token) override;
    bool IsEventLocationsUnlocked() override;
    std::shared_ptr<LocationScenario> GetLocationScenario(const std::string& locationId) override;
    std::shared_ptr<LocationScenario> GetActiveLocationScenario() override;
    std::optional<NextScenario> NextLocationScenario() override;
    Tasks::Task<void> RequestScenarioLocationsAsync() override;
    std::shared_ptr<Location::TemporaryLocationState> GetTemporaryLocationState(
        const std::string& locationId) override;
    bool IsDungeonAvailable() override;
    bool IsDungeonLocked() override;
    bool IsDungeonTutorial() override;
    void ShowDungeon(DungeonOpenType openType) override;
    bool CompareGlobalVariable(const std::string& variableId, std::int32_t value) override;
    Wire::DateTime ServerNow() override;
    Tasks::Task<void> BuyScenarioFullInfoAsync(std::string locationStaticId) override;
    void RemoveItems(const std::vector<Items::InventoryItemPair>& items) override;
    void ShowInfoPopup(const std::string& title, const std::string& text, const std::string& button) override;
    void ShowError(const std::exception_ptr& error) override;
    void ShowDestinationPopup(std::shared_ptr<IMapDestination> destination) override;
    Tasks::Task<bool> TryMoveToLocationAsync(std::string locationKey, std::optional<std::string> enterPointId,
                                             std::string loadingLocalizationKey) override;
};

}  // namespace Gameplay::Lobby::Map::Destinations
