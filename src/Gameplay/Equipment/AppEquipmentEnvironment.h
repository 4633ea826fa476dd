#pragma once
// The equipment manager's environment in the running app: the account's cached progress record, the game
// network manager, the loading overlay and the gameplay services' reward grant.

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Equipment/EquipmentManager.h"
#include "Gameplay/Equipment/IEquipmentEnvironment.h"

namespace Gameplay::Equipment {

class AppEquipmentEnvironment final : public IEquipmentEnvironment {
public:
    // The manager's dependencies that the app's hubs hold (static data, the "equipment" configuration, the
    // equipment module configuration and this environment); the player model and the screens are the
    // caller's.
    static EquipmentManager::Dependencies MakeDependencies();

    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgressDto() const override;
    // Without a game network manager these fail with std::logic_error.
    Tasks::Task<GameShared::User::Data::PlayerProgressDto> GetProgressAsync() override;
    Tasks::Task<void> SelectEquipmentDeckAsync(std::vector<std::uint32_t> equipmentIds) override;
    Tasks::Task<std::int32_t> TryUpgradeEquipmentAsync(std::uint32_t equipmentId, bool useTutorial,
                                                       bool useFuse) override;
    Tasks::Task<void> ShowLoadingWhileExecuting(Tasks::Task<void> task) override;
#if RV_DEVELOPER_COMMANDS
    Tasks::Task<std::optional<std::uint32_t>> CheatAddEquipmentAsync(IdLevel idLevel) override;
    Tasks::Task<void> CheatRemoveEquipmentAsync(std::uint32_t equipmentId) override;
    // Through the gameplay services' reward grant; none without one.
    std::optional<std::vector<Items::InventoryItemPair>> TryGetSpecificReward(
        const Items::InventoryItemPair& item) const override;
#endif
};

}  // namespace Gameplay::Equipment
