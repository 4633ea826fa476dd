#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Event.h"
#include "Gameplay/Player/Power/IPowerService.h"

namespace Core::MessageSystem {
class IMessageBus;
}
namespace GameShared::Static {
class Statics;
}
namespace Gameplay::Inventory {
class InventoryItemModel;
}
namespace Gameplay::Location {
class ILocationCompletion;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Player::Power {

class IPowerEnvironment;

// The power level: kept as an observable that starts at the account's stored progress record, with the
// records of the current and the next level and the availability of an upgrade, recomputed whenever the
// level, the glory fragments or the completed locations change. An upgrade is optimistic; a refusal
// reloads the level from the server's record. Made by the gameplay services initializer. Main thread.
class PowerService : public IPowerService, public std::enable_shared_from_this<PowerService> {
public:
    struct Dependencies {
        // The static game data; without it there are no level records (and no upgrade).
        std::shared_ptr<const GameShared::Static::Statics> statics;
        std::shared_ptr<PlayerInfo> playerInfo;  // required: the inventory and the completed locations
        std::shared_ptr<Location::ILocationCompletion> locationManager;  // required
        std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus;    // optional: no messages without it
        std::shared_ptr<IPowerEnvironment> environment;                  // required
        std::uint32_t startLevel = 0;  // the power level of the account's stored progress record
    };

    // std::invalid_argument when a required dependency is missing.
    explicit PowerService(Dependencies dependencies);

    // Follows the glory fragments, the level and the completed locations, then reads the records of the
    // current level. A level without a record throws (as every lookup of an unknown id does).
    void Initialize();

    Utils::ObservableVars::Observable<std::uint32_t>& PowerLevelObservable() override { return _powerLevel; }
    Utils::ObservableVars::Observable<bool>& IsUpgradeAvailable() override { return _isUpgradeAvailable; }
    std::shared_ptr<const GameShared::Static::Core::PowerLevelStatic> CurrentPowerLevelStatic()
        const override {
        return _current;
    }
    std::shared_ptr<const GameShared::Static::Core::PowerLevelStatic> NextPowerLevelStatic() const override {
        return _next;
    }
    Tasks::Task<bool> UpgradePowerLevel() override;
    void OpenPowerPanel() override;
    bool IsLocationCompleted(const std::string& locationId) const override;
    std::optional<std::uint32_t> GetLastSeenPowerLevelAnimation() const override { return _lastSeen; }
    void SetLastSeenPowerAnimation(std::uint32_t level) override { _lastSeen = level; }
    bool IsFeatureUnlocked(GameShared::Config::PowerFeatureUnlockType type) const override;
    void Dispose() override;

    // The same test as IsUpgradeAvailable, computed now from the inventory.
    bool CanUpgradePower() const;
    // Reloads the progress record under the loading overlay and takes its power level.
    Tasks::Task<void> UpgradeStateWithPlayerProgress();

private:
    void OnLevelChanged(std::uint32_t level);
    void RefreshAvailability();
    // The next level exists, `held` covers its price and its location counts as completed.
    bool CanReachNext(std::int64_t held) const;

    Utils::ObservableVars::Observable<std::uint32_t> _powerLevel;
    Utils::ObservableVars::Observable<bool> _isUpgradeAvailable{"IsUpgradeAvailable", false};
    std::shared_ptr<const GameShared::Static::Core::PowerLevelStatic> _current;
    std::shared_ptr<const GameShared::Static::Core::PowerLevelStatic> _next;
    Dependencies _dependencies;
    std::shared_ptr<Inventory::InventoryItemModel> _gloryFragments;
    std::optional<std::uint32_t> _lastSeen;
    Engine::Subscription _gloryChanged;
    Engine::Subscription _levelChanged;
    Engine::Subscription _locationsChanged;
};

}  // namespace Gameplay::Player::Power
