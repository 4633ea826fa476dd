/*
 * Answers what the map destinations ask of the game from public fields that a test fills in
 * beforehand. Methods that act append a line to calls, so comparing one vector checks both what
 * happened and in which order; plain queries leave no line, except the lookup of a temporary
 * state. None of the asynchronous methods waits for anything but buyAnswer, and only when a test
 * has set it. A purchase takes two steps: the buy call notes the location in boughtOnServer, and a
 * later request for the scenarios turns that note into FullInfoBought.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Gameplay/Lobby/Map/Destinations/IMapDestinationsEnvironment.h"
#include "Gameplay/Lobby/Map/IMapDestination.h"
#include "Gameplay/Location/LocationData/LocationScenario.h"
#include "Gameplay/Location/TemporaryLocationState.h"
#include "Meta/NetworkManager/ServerTime.h"
#include "Network/GameShared/Location/Data/ScenarioLocationDto.h"
#include "Tasks/TaskCompletionSource.h"

namespace GameplayTests {

// The destinations' surroundings in memory: the player's sets, the location manager's answers, the
// dungeon's flags, the dialog variables, a server clock the test moves, and the record of what was
// shown, bought and travelled.
class MapDestinationsEnvironmentDouble
    : public Gameplay::Lobby::Map::Destinations::IMapDestinationsEnvironment {
public:
    using IMapDestination = Gameplay::Lobby::Map::IMapDestination;
    using DungeonOpenType = Gameplay::Lobby::Map::Destinations::DungeonOpenType;
    using NextScenario = Gameplay::Lobby::Map::Destinations::NextScenario;

    std::vector<std::string> enabled;
    Wire::TimeSpan expireSoon{};
    std::vector<Gameplay::Items::InventoryItemPair> fullInfoPrice;
    // Both visited and completed hold location ids, whereas the tests fill enabled with the ids of
    // the destination configs.
    std::set<std::string> visited;
    std::string playerLocation;
    std::set<std::string> completed;
    // A location without an entry gives nullopt, while a stored zero vector is returned as a
    // value; telling the two apart is left to the caller.
    std::map<std::string, Engine::Vector3> savedPositions;
    bool eventsUnlocked = true;
    std::map<std::string, std::shared_ptr<LocationScenario>> scenarios;
    std::shared_ptr<LocationScenario> activeScenario;
    // Empty means that no scenario is announced.
    std::optional<NextScenario> nextScenario;
    std::map<std::string, std::shared_ptr<Gameplay::Location::TemporaryLocationState>> temporaryStates;
    bool dungeonAvailable = false;
    bool dungeonLocked = false;
    bool dungeonTutorial = false;
    std::map<std::string, int> variables;
    // ServerNow() and the creation times in GiveScenario() both read this clock, so the age of a
    // scenario is exact whatever the machine's time is.
    Meta::NetworkManager::ServerTime clock;
    // The purchase's answer: set it to hold the call, or to refuse it.
    std::optional<Tasks::TaskCompletionSource<void>> buyAnswer;
    // Null means that the purchase is accepted.
    std::exception_ptr buyRefusal;
    bool tripAccepted = true;

    // What happened, in order.
    std::vector<std::string> calls;
    std::vector<std::vector<Gameplay::Items::InventoryItemPair>> removed;
    // Both lists own their destinations, and a destination built on this environment owns it in
    // turn, so they have to be cleared before the last outside reference goes, or neither side is
    // freed.
    std::vector<std::shared_ptr<IMapDestination>> shownPopups;
    std::vector<std::shared_ptr<IMapDestination>> openedDestinations;

    // A scenario run of the location created `ago` before the server's now, lasting `duration`.
    std::shared_ptr<LocationScenario> GiveScenario(const std::string& locationId, Wire::TimeSpan ago,
                                                   Wire::TimeSpan duration, bool fullInfoBought = false) {
        GameShared::Location::Data::ScenarioLocationDto dto;
        dto.LocationStaticId = locationId;
        dto.ScenarioId = locationId + "_scenario";
        // With ago at 10 minutes and duration at 60, the run has 50 minutes left; with both at 60,
        // nothing is left.
        dto.CreatedAt = clock.CurrentServerTime() - ago;
        dto.FullInfoBought = fullInfoBought;
        auto scenario = std::make_shared<LocationScenario>(
            dto, duration, std::vector<Gameplay::Items::InventoryItemPair>{}, clock);
        // Replaces an earlier run of the same location. The caller gets the stored object itself,
        // so a later change of FullInfoBought is seen through both pointers.
        scenarios[locationId] = scenario;
        return scenario;
    }

    std::vector<std::string> EnabledMapDestinations() override { return enabled; }
    Wire::TimeSpan LocationScenarioExpireSoon() override { return expireSoon; }
    std::vector<Gameplay::Items::InventoryItemPair> PriceForScenarioFullInfo() override {
        return fullInfoPrice;
    }
    bool IsVisitedLocation(const std::string& locationId) override { return visited.contains(locationId); }
    void AddVisitedLocation(const std::string& locationId) override {
        visited.insert(locationId);
        calls.push_back("visited " + locationId);
    }
    std::string PlayerCurrentLocationId() override { return playerLocation; }
    bool IsCompleteLocation(const std::string& locationId) override { return completed.contains(locationId); }
    std::optional<Engine::Vector3> SavedPlayerPosition(const std::string& locationId) override {
        const auto found = savedPositions.find(locationId);
        if (found == savedPositions.end()) return std::nullopt;
        return found->second;
    }
    Tasks::Task<void> RefreshLocationProgressAsync(std::string locationId) override {
        calls.push_back("refresh " + locationId);
        co_return;
    }
    Tasks::Task<void> OpenMapDestinationAsync(std::shared_ptr<IMapDestination> destination,
                                              Tasks::CancellationToken token) override {
        calls.push_back("open " + destination->LocationSceneKey());
        openedDestinations.push_back(destination);
        // A cancelled token still leaves the "open" line but stops the destination from being
        // shown. The showing is started and not awaited, so this task does not wait for it.
        if (!token.IsCancellationRequested()) destination->ShowDestination().Forget();
        co_return;
    }
    bool IsEventLocationsUnlocked() override { return eventsUnlocked; }
    std::shared_ptr<LocationScenario> GetLocationScenario(const std::string& locationId) override {
        const auto found = scenarios.find(locationId);
        return found == scenarios.end() ? nullptr : found->second;
    }
    std::shared_ptr<LocationScenario> GetActiveLocationScenario() override { return activeScenario; }
    std::optional<NextScenario> NextLocationScenario() override { return nextScenario; }
    Tasks::Task<void> RequestScenarioLocationsAsync() override {
        calls.push_back("request scenarios");
        // The server now reports the details as bought.
        for (auto& [id, scenario] : scenarios)
            if (boughtOnServer.contains(id)) scenario->FullInfoBought = true;
        co_return;
    }
    std::shared_ptr<Gameplay::Location::TemporaryLocationState> GetTemporaryLocationState(
        const std::string& locationId) override {
        // Recorded although it is only a query, which lets a test count how often a destination
        // looks its window up.
        calls.push_back("temporary " + locationId);
        const auto found = temporaryStates.find(locationId);
        return found == temporaryStates.end() ? nullptr : found->second;
    }
    bool IsDungeonAvailable() override { return dungeonAvailable; }
    bool IsDungeonLocked() override { return dungeonLocked; }
    bool IsDungeonTutorial() override { return dungeonTutorial; }
    void ShowDungeon(DungeonOpenType openType) override {
        // The open type is written as its number, as in "dungeon 2".
        calls.push_back("dungeon " + std::to_string(static_cast<int>(openType)));
    }
    bool CompareGlobalVariable(const std::string& variableId, std::int32_t value) override {
        // A variable without an entry reads as 0: comparing it with 0 gives true and with 1 gives
        // false.
        const auto found = variables.find(variableId);
        return (found == variables.end() ? 0 : found->second) == value;
    }
    Wire::DateTime ServerNow() override { return clock.CurrentServerTime(); }
    // The id is taken by value because it is used after the co_await: a coroutine keeps its own
    // copy, whereas a reference could outlive the caller's string.
    Tasks::Task<void> BuyScenarioFullInfoAsync(std::string locationStaticId) override {
        // Recorded before the wait, so a test sees the attempt while the answer is still pending.
        calls.push_back("buy " + locationStaticId);
        if (buyAnswer) co_await buyAnswer->Task();
        // Thrown before the insert below, so a refused purchase leaves no trace for the next
        // scenario request to pick up.
        if (buyRefusal) std::rethrow_exception(buyRefusal);
        boughtOnServer.insert(locationStaticId);
    }
    void RemoveItems(const std::vector<Gameplay::Items::InventoryItemPair>& items) override {
        calls.push_back("remove price");
        removed.push_back(items);
    }
    void ShowInfoPopup(const std::string& title, const std::string& text,
                       const std::string& button) override {
        calls.push_back("info " + title + " " + text + " " + button);
    }
    void ShowError(const std::exception_ptr&) override { calls.push_back("error"); }
    void ShowDestinationPopup(std::shared_ptr<IMapDestination> destination) override {
        calls.push_back("popup " + destination->LocationSceneKey());
        shownPopups.push_back(destination);
    }
    Tasks::Task<bool> TryMoveToLocationAsync(std::string locationKey, std::optional<std::string> enterPointId,
                                             std::string loadingLocalizationKey) override {
        // A missing entry point is written as "-", which gives "travel loc - loading_location".
        // The line is written for refused trips too.
        calls.push_back("travel " + locationKey + " " + enterPointId.value_or("-") + " " +
                        loadingLocalizationKey);
        co_return tripAccepted;
    }

    // Kept apart from the scenarios so that an accepted purchase stays unseen by the destinations
    // until they request the scenarios again.
    std::set<std::string> boughtOnServer;
};

}  // namespace GameplayTests
