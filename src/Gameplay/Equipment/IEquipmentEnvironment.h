#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Tasks/Task.h"

namespace GameShared::User::Data {
struct PlayerProgressDto;
}

namespace Gameplay::Equipment {

// What the equipment manager reaches outside the gameplay services: the account's cached progress record,
// the server calls, the loading overlay and the reward grant's clan rewards. AppEquipmentEnvironment is the
// running app's. Main thread.
class IEquipmentEnvironment {
public:
    using IdLevel = GameShared::Config::IdLevel;

    virtual ~IEquipmentEnvironment() = default;

    // The record the account keeps for the running game; nullptr before one was loaded.
    virtual std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgressDto() const = 0;
    // A fresh record from the server; the account's cached one is left as it is.
    virtual Tasks::Task<GameShared::User::Data::PlayerProgressDto> GetProgressAsync() = 0;

    // A refusal arrives as an exception.
    virtual Tasks::Task<void> SelectEquipmentDeckAsync(std::vector<std::uint32_t> equipmentIds) = 0;
    // The level the server gives the piece.
    virtual Tasks::Task<std::int32_t> TryUpgradeEquipmentAsync(std::uint32_t equipmentId, bool useTutorial,
                                                               bool useFuse) = 0;
#if RV_DEVELOPER_COMMANDS
    virtual Tasks::Task<std::optional<std::uint32_t>> CheatAddEquipmentAsync(IdLevel idLevel) = 0;
    virtual Tasks::Task<void> CheatRemoveEquipmentAsync(std::uint32_t equipmentId) = 0;
#endif

    // Keeps the loading overlay ("loading", transparent) up while the task runs.
    virtual Tasks::Task<void> ShowLoadingWhileExecuting(Tasks::Task<void> task) = 0;
#if RV_DEVELOPER_COMMANDS
    // The player clan's items of a clan-specific reward (the developer grants' clan pieces); none for any
    // other item.
    virtual std::optional<std::vector<Items::InventoryItemPair>> TryGetSpecificReward(
        const Items::InventoryItemPair& item) const = 0;
#endif
};

}  // namespace Gameplay::Equipment
