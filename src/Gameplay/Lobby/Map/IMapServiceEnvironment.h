#pragma once

#include <string>

#include "Tasks/Task.h"

namespace Gameplay::Lobby::Map {

// What the world map service reaches outside the map: the player's completed locations, the location
// manager's scenario refresh, the online rooms, the alliances and the tutorial manager.
// AppMapServiceEnvironment is the running app's; tests give their own. Main thread.
class IMapServiceEnvironment {
public:
    virtual ~IMapServiceEnvironment() = default;

    // The player's completed locations hold the id.
    virtual bool IsLocationCompleted(const std::string& locationId) = 0;
    // Refreshes the scenario of every event location from the server.
    virtual Tasks::Task<void> RequestScenarioLocationsAsync() = 0;
    // The online rooms can be entered (the arena).
    virtual bool IsOnlineRoomsAvailable() = 0;
    // Starts the PvP history popup (not awaited).
    virtual void OpenPvpHistory() = 0;
    // The alliances can be used (the coven).
    virtual bool IsUnionsAvailable() = 0;
    // The alliances popup on its active page.
    virtual void OpenUnionsPopup() = 0;
    // Hands a fresh action of the map tutorial of that id to the tutorial manager, which plays it once per
    // id unless forced; completes when it has ended, answering whether it ran.
    virtual Tasks::Task<bool> TryShowTutorialAction(const std::string& tutorialId, bool force) = 0;
};

}  // namespace Gameplay::Lobby::Map
