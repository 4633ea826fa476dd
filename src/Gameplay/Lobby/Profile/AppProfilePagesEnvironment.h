#pragma once

// The profile pages' environment in the running app: the "content_states" clans and sects, the screens,
// the player's power service, the equipment manager, the referral program and the shop's VIP configuration.
// Made by the gameplay services with the services it uses.

#include <functional>
#include <memory>

#include "Gameplay/Lobby/Profile/IProfilePagesEnvironment.h"

namespace Core::UI {
class IScreenOperations;
}
namespace Gameplay::Equipment {
class IEquipmentManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Lobby::Profile {

class AppProfilePagesEnvironment final : public IProfilePagesEnvironment {
public:
    // The player is held weakly: the pages outlive no session. No equipment manager: no database.
    // inventoryTab makes the own profile's inventory tab (none: the tab is empty).
    AppProfilePagesEnvironment(
        std::weak_ptr<Player::PlayerInfo> playerInfo, std::shared_ptr<Equipment::IEquipmentManager> equipment,
        std::shared_ptr<::Core::UI::IScreenOperations> screens,
        std::function<std::shared_ptr<::Core::UI::ViewModel::IViewModelProvider>()> inventoryTab = nullptr);
    std::shared_ptr<::Core::UI::ViewModel::IViewModelProvider> InventoryTab() override {
        return _inventoryTab ? _inventoryTab() : nullptr;
    }

    std::shared_ptr<const Customization::BloodlineCatalogue> Catalogue() override;
    void ShowClanExploration(
        std::shared_ptr<Exploration::BloodlineClanExplorationPopupViewModel> model) override;
    void ShowSectExploration(
        std::shared_ptr<Exploration::BloodlineSectExplorationPopupViewModel> model) override;
    void ShowClanInfo(std::shared_ptr<Customization::UI::ClanInfoPopupViewModel> model) override;
    void OpenPowerPanel() override;
    Utils::ObservableVars::Observable<bool>* PowerUpgradeAvailable() override;
    Utils::ObservableVars::Observable<std::uint32_t>* PowerLevel() override;
    void OpenEquipmentDatabasePopup() override;
    void ShowPlayerProgressFAQ(std::shared_ptr<PlayerProgressFAQPopupViewModel> model) override;
    // Shows "ReferralProgramPopup" with a new popup of the player over the app's referral environment.
    void ShowReferralProgram() override;
    // Through the play session's leaderboards service as it is at the call.
    Tasks::Task<std::vector<::Gameplay::Leaderboards::ILeaderboardsManager::LeaderboardPlace>>
    GetRivuruvLeaderboardEntries(std::int64_t rivuruvId, Tasks::CancellationToken token) override;
    // The category's name with the subscription's icon and colour; the plain name when the shop
    // configuration has no subscription of that category.
    std::string VipText(GameShared::User::Data::VipCategory category) override;

private:
    std::function<std::shared_ptr<::Core::UI::ViewModel::IViewModelProvider>()> _inventoryTab;
    std::weak_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<Equipment::IEquipmentManager> _equipment;
    std::shared_ptr<::Core::UI::IScreenOperations> _screens;
};

}  // namespace Gameplay::Lobby::Profile
