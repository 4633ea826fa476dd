#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Location/LocationEnvironmentTypes.h"

namespace Gameplay::Location {

// What the location manager asks of the other gameplay services and of the gameplay flow: the dialogs'
// global variables, the online rooms, the quests, the rewards, the scenario's end, the customization that
// waits and the trip to the lobby. Main thread.
class ILocationServicesEnvironment {
public:
    virtual ~ILocationServicesEnvironment() = default;

    // ---- dialogs, rooms, quests ----
    virtual std::optional<int> TryGetGlobalVariable(const std::string& variableId) const = 0;
    virtual void SetGlobalVariableLocally(const std::string& variableId, int value) = 0;
    virtual OnlineRoomsState RoomsState() const = 0;
    virtual Tasks::Task<bool> TryLeaveCurrentRoom(bool checkForActivePvp) = 0;
    virtual std::vector<LocationQuestInfo> GetLocationQuests(const std::string& locationId,
                                                             const std::string& scenarioId) = 0;
    // Hands the progress's quest records to the quest service.
    virtual void UpdateQuests(const GameShared::Location::Data::LocationProgressDto& progress) = 0;
    virtual void TakeQuestReward(const std::string& questId) = 0;

    // ---- finish ----
#if RV_DEVELOPER_COMMANDS
    virtual Tasks::Task<void> CheatAddLocationEquipment(std::string locationId) = 0;
#endif
    virtual void GiveReward(const std::vector<Items::InventoryItemPair>& items) = 0;
    virtual Tasks::Task<void> FinishScenarioLocation(std::string scenarioId, bool isSuccess) = 0;
    virtual void SetWaitedCustomization(Configuration::CustomizationStage stage) = 0;
    // The trip to the lobby of the gameplay flow.
    virtual Tasks::Task<void> MoveToLobbyAsync() = 0;
    // The rate-us prompt when it is due, started without awaiting.
    virtual void RateUsIfNeeded() = 0;
};

}  // namespace Gameplay::Location
