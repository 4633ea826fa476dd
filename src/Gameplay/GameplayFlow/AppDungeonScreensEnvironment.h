/*
 * Declares the adapter through which the dungeon's screens reach the session without knowing its
 * services. A bundle of shared pointers is handed over once, in the constructor, and the overrides
 * then read from it or from the app's globals. There is no way to replace a service later, so one
 * that is null at construction stays null for the object's life.
 */
#pragma once

#include <memory>
#include <string>

#include "Gameplay/Dungeons/UI/IDungeonScreensEnvironment.h"

namespace GameShared::Static {
// Forward declarations are enough for the bundle below, because a shared_ptr fixes its deleter
// where the pointer is first made and not where it is destroyed.
class Statics;
}
namespace Gameplay::Items {
class RewardController;
}
namespace Gameplay::Location {
class LocationManager;
}
namespace Gameplay::Location::Dialog {
class IDialogManager;
}
namespace Gameplay::Online {
class OnlineRoomsManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Battle {
class BattleModuleConfig;
}

namespace Gameplay::GameplayFlow {

// The running game as the dungeon's screens see it: the session's services, the app's assets, item
// storages and translations. Each service may be missing; what needs it then does nothing (a missing room
// manager lets the player go, a missing battle configuration asks for no health).
class AppDungeonScreensEnvironment final : public Dungeons::UI::IDungeonScreensEnvironment {
public:
    // Filled by the caller and then moved into the environment. These are the services themselves,
    // unlike the lookups AppDungeonEnvironment holds, so a service created after the bundle isn't
    // picked up. Shared ownership keeps each one alive as long as the environment.
    struct Services {
        std::shared_ptr<Location::LocationManager> locations;
        std::shared_ptr<Online::OnlineRoomsManager> rooms;
        std::shared_ptr<Location::Dialog::IDialogManager> dialogs;
        std::shared_ptr<Player::PlayerInfo> player;
        std::shared_ptr<Items::RewardController> rewards;
        // The battle configuration and the static data are read-only from here.
        std::shared_ptr<const Battle::BattleModuleConfig> battleConfig;
        std::shared_ptr<const GameShared::Static::Statics> statics;
    };

    explicit AppDungeonScreensEnvironment(Services services) : _services(std::move(services)) {}

    Tasks::Task<bool> TryLeaveCurrentRoom(bool checkForActivePvp) override;
    std::optional<Dungeons::UI::DungeonExitScenario> FindLocationScenario(
        const std::string& scenarioId) const override;
    void OpenMapDestination(const std::string& scenarioId) override;
    bool CompareDialogVariable(const std::string& locationId, bool isGlobal, const std::string& variable,
                               int value) const override;
    void ShowDialog(const std::string& dialogGroup, const std::string& dialog, const std::string& locationId,
                    std::function<void()> onComplete) override;
    std::uint32_t PlayerHealth() const override;
    // Unsigned like PlayerHealth, so the two compare directly without mixing signs.
    std::uint32_t MinHealthForDungeonsBattle() const override;
    std::int32_t ItemCount(const std::string& itemId) const override;
    void ShowRestoreHealthPopup(bool showStore, bool showRestart, bool showRestore, bool showClose,
                                const std::string& descriptionKey) override;
    std::shared_ptr<Engine::Sprite> CharacterIcon(const std::string& visualId) const override;
    std::string EnemyVisualId(const std::string& enemyStaticId) const override;
    std::shared_ptr<Engine::Sprite> Sprite(const std::string& id) const override;
    std::string Translate(const std::string& term, const std::string& language) const override;
    void ShowRewardNotification(const std::vector<Items::InventoryItemPair>& rewards) override;
    void GiveReward(const std::vector<Items::InventoryItemPair>& rewards) override;

private:
    Services _services;
};

}  // namespace Gameplay::GameplayFlow
