#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Facilities/IFacilitiesEnvironment.h"
#include "Gameplay/Facilities/IFacilitiesManager.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Tasks/Task.h"

namespace GameShared::Static {
class Statics;
}
namespace Core::Gameplay::ActorSystem {
class IActorManager;
}
namespace Core::UI {
class IScreenOperations;
}
namespace Services::Analytics {
class IAnalyticManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Facilities {

namespace Configs {
class FacilitiesModuleConfig;
}

// The lair: builds its model once from the static zones and facilities, the look configuration, the
// client's "lair" configuration and the player's facility levels; opens the lair screens and runs the
// upgrades (guards, cost check, blood confirmation, the server command, the local level and the
// announcements). Made by the services factory with the gameplay services, Initialize at once. Whatever
// is missing (no static data, no player model) leaves an empty lair, logged. Main thread.
class FacilitiesManager : public IFacilitiesManager {
public:
    static constexpr const char* ShopWindowId = "Lair";

    struct Dependencies {
        // Without them the lair stays empty.
        std::shared_ptr<const GameShared::Static::Statics> statics;
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        // Optional: without it no zone, facility or level has a look (logged per entry).
        std::shared_ptr<const Configs::FacilitiesModuleConfig> moduleConfig;
        GameShared::Static::Core::LairConfig clientConfig;
        // Where the zones' blockers are looked up; without it a zone with blockers is unavailable.
        std::shared_ptr<::Core::Gameplay::ActorSystem::IActorManager> actorManager;
        // Optional: without it no event is sent.
        std::shared_ptr<::Services::Analytics::IAnalyticManager> analyticManager;
        std::shared_ptr<IFacilitiesEnvironment> environment;
        std::shared_ptr<::Core::UI::IScreenOperations> screens;
    };

    // The app's: AppFacilitiesEnvironment::MakeDependencies. std::invalid_argument without an environment or
    // the screen operations.
    explicit FacilitiesManager(Dependencies dependencies);
    ~FacilitiesManager() override;
    FacilitiesManager(const FacilitiesManager&) = delete;
    FacilitiesManager& operator=(const FacilitiesManager&) = delete;

    bool IsAvailable() const override { return AvailableOnCurrentLocation(); }
    bool AvailableOnCurrentLocation() const;
    // Locations in order of first appearance among the static zones, zones and facilities in static order.
    // Runs once; a later call does nothing.
    void Initialize() override;
    LairLocation* GetLocation(const std::string& id) const override;
    LairZone* GetZone(const std::string& id) const override;
    LairFacility* GetFacility(const std::string& id) const override;
    const std::vector<std::unique_ptr<LairLocation>>& Locations() const { return _locations; }

    void OpenBuildingLocation(LairLocation& location) override;
    bool OpenBuildingZone(LairZone& zone) override;
    bool OpenBuildingFacility(LairFacility& facility) override;
    void UpgradeFacility(LairFacility& facility, LairFacilityLevel& level) override;
    // Stops the facilities listening to the player's levels and drops the model; pending upgrades and
    // open announcements do nothing more.
    void Dispose() override;

    void OpenBuildingBlockedInfo();
    // True when the inventory holds the price; otherwise the missing-currency dialog (its yes opens the
    // store) and false.
    bool CheckActivateCost(LairFacilityLevel& level, const std::vector<Items::InventoryItemPair>& price);
    // True at once with the player's auto-confirm setting; otherwise the answer of the confirmation popup
    // (closing it is false; confirming with "remember" switches the setting on).
    Tasks::Task<bool> ConfirmSpendBlood(std::vector<Items::InventoryItemPair> price);
    void ShowStore(LairFacilityLevel& level);
    // The announcements after the facility popup: the zone, then the lair, each when it reached the level.
    void CheckZoneUpgraded(LairFacility& facility, LairFacilityLevel& level);
    void CheckLairUpgraded(LairFacility& facility, LairFacilityLevel& level);

    // Set only while an upgrade request is in flight.
    bool IsRequestsBlocked() const { return _isRequestsBlocked; }

private:
    Tasks::Task<void> UpgradeFacilityInternal(LairFacility& facility, LairFacilityLevel& level);
    void Build();
    static bool Alive(const std::weak_ptr<bool>& alive) { return !alive.expired(); }

    std::optional<Dependencies> _given;
    std::vector<std::unique_ptr<LairLocation>> _locations;
    std::vector<std::unique_ptr<LairZone>> _zones;
    std::vector<std::unique_ptr<LairFacility>> _facilities;
    // The model after Dispose, freed with the manager.
    struct {
        std::vector<std::unique_ptr<LairLocation>> locations;
        std::vector<std::unique_ptr<LairZone>> zones;
        std::vector<std::unique_ptr<LairFacility>> facilities;
    } _retired;
    std::shared_ptr<const GameShared::Static::Statics> _staticConfigs;
    GameShared::Static::Core::LairConfig _clientConfig;
    std::shared_ptr<const Configs::FacilitiesModuleConfig> _moduleConfigs;
    std::shared_ptr<IFacilitiesEnvironment> _environment;
    std::shared_ptr<::Core::UI::IScreenOperations> _screens;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<::Services::Analytics::IAnalyticManager> _analyticManager;
    std::shared_ptr<::Core::Gameplay::ActorSystem::IActorManager> _actorManager;
    bool _isRequestsBlocked = false;
    bool _initialized = false;
    // Expires on Dispose: what runs later (an answer, a popup's close) checks it first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Gameplay::Facilities
