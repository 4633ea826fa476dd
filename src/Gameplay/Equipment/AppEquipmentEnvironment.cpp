/*
 * Connects the equipment manager to the running app: it gathers the configuration the manager
 * starts with and forwards its requests to the network manager, the account preferences and the
 * game session. MakeDependencies also creates the environment object through which the manager
 * makes those requests later. The network manager is looked up anew for each request, so none is
 * kept between calls.
 */
#include "Gameplay/Equipment/AppEquipmentEnvironment.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/RewardController.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Tasks/Task.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Equipment {

namespace {

// Turns a missing network manager into an exception, so the callers below can use the result
// without a null test.
std::shared_ptr<Meta::NetworkManager::GameNetworkManager> Network() {
    auto network = Core::App::GameNetwork();
    if (!network) throw std::logic_error("EquipmentManager: no game network manager");
    return network;
}

}  // namespace

EquipmentManager::Dependencies AppEquipmentEnvironment::MakeDependencies() {
    EquipmentManager::Dependencies dependencies;
    auto global = Core::App::GlobalConfig();
    // Without a global config the module config stays empty; only the static data gets a
    // substitute.
    if (global) {
        dependencies.staticConfigs = global->StaticConfigs();
        dependencies.moduleConfig = global->GetConfigOfType<Configuration::EquipmentModuleConfig>();
    }
    // Also reached when the global config exists but holds no static data.
    if (!dependencies.staticConfigs) {
        // A game without static data still runs its session, with no equipment.
        auto empty = std::make_shared<GameShared::Static::Statics>();
        empty->Initialize(GameShared::Config::SharedConfigRoot{});
        dependencies.staticConfigs = std::move(empty);
    }
    dependencies.clientConfig = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "EquipmentManager", "equipment", [](auto& config) { return config.ClientConfigEquipments(); });
    dependencies.environment = std::make_shared<AppEquipmentEnvironment>();
    return dependencies;
}

std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> AppEquipmentEnvironment::PlayerProgressDto()
    const {
    return Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
}

Tasks::Task<GameShared::User::Data::PlayerProgressDto> AppEquipmentEnvironment::GetProgressAsync() {
    // The named pointer keeps the manager alive while the request is awaited.
    auto network = Network();
    auto result = co_await network->GetProgress();
    // A member of a local is not moved implicitly on return, so without the explicit move the
    // progress would be copied.
    co_return std::move(result.Progress);
}

Tasks::Task<void> AppEquipmentEnvironment::SelectEquipmentDeckAsync(std::vector<std::uint32_t> equipmentIds) {
    // Not a coroutine, unlike GetProgressAsync: a missing network manager throws from the call
    // itself, before there is a task to await. The other plain forwards to Network() behave the
    // same way.
    return Network()->SelectEquipmentDeckAsync(std::move(equipmentIds));
}

Tasks::Task<std::int32_t> AppEquipmentEnvironment::TryUpgradeEquipmentAsync(std::uint32_t equipmentId,
                                                                            bool useTutorial, bool useFuse) {
    return Network()->TryUpgradeEquipmentAsync(equipmentId, useTutorial, useFuse);
}

Tasks::Task<void> AppEquipmentEnvironment::ShowLoadingWhileExecuting(Tasks::Task<void> task) {
    return Utils::Extensions::ShowLoadingWhileExecuting(std::move(task));
}

#if RV_DEVELOPER_COMMANDS
Tasks::Task<std::optional<std::uint32_t>> AppEquipmentEnvironment::CheatAddEquipmentAsync(IdLevel idLevel) {
    return Network()->CheatAddEquipmentAsync(std::move(idLevel));
}

Tasks::Task<void> AppEquipmentEnvironment::CheatRemoveEquipmentAsync(std::uint32_t equipmentId) {
    return Network()->CheatRemoveEquipmentAsync(equipmentId);
}

std::optional<std::vector<Items::InventoryItemPair>> AppEquipmentEnvironment::TryGetSpecificReward(
    const Items::InventoryItemPair& item) const {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    // No current session and no reward controller in it both end as an empty optional, not as an
    // error.
    auto rewards = services ? services->Services().TryGetService<Items::RewardController>() : nullptr;
    if (!rewards) return std::nullopt;
    return rewards->TryGetSpecificReward(item);
}
#endif

}  // namespace Gameplay::Equipment
