#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Customization {
class BloodlineCatalogue;
}
namespace Gameplay::Customization::UI {
class ClanInfoPopupViewModel;
}
namespace Gameplay::Lobby::Profile::Exploration {
class BloodlineClanExplorationPopupViewModel;
class BloodlineSectExplorationPopupViewModel;
}  // namespace Gameplay::Lobby::Profile::Exploration
namespace Utils::ObservableVars {
template <class T>
class Observable;
}

namespace Gameplay::Lobby::Profile {

class PlayerProgressFAQPopupViewModel;

// What the profile's pages reach outside themselves: the clans and sects, the bloodline browsers and the
// clan information popup, the local player's power service, the equipment database, the referral program,
// the leaderboard places and the VIP names.
// AppProfilePagesEnvironment is the running app's; tests give their own. Main thread.
class IProfilePagesEnvironment {
public:
    virtual ~IProfilePagesEnvironment() = default;

    // The clans and sects with their availability now.
    virtual std::shared_ptr<const Customization::BloodlineCatalogue> Catalogue() = 0;
    virtual void ShowClanExploration(
        std::shared_ptr<Exploration::BloodlineClanExplorationPopupViewModel> model) = 0;
    virtual void ShowSectExploration(
        std::shared_ptr<Exploration::BloodlineSectExplorationPopupViewModel> model) = 0;
    virtual void ShowClanInfo(std::shared_ptr<Customization::UI::ClanInfoPopupViewModel> model) = 0;
    // The local player's power service: its power panel and whether an upgrade is available (none: no
    // power service, nothing to upgrade).
    virtual void OpenPowerPanel() = 0;
    virtual Utils::ObservableVars::Observable<bool>* PowerUpgradeAvailable() = 0;
    // The local player's power level (none: no power service yet).
    virtual Utils::ObservableVars::Observable<std::uint32_t>* PowerLevel() = 0;
    virtual void OpenEquipmentDatabasePopup() = 0;
    virtual void ShowPlayerProgressFAQ(std::shared_ptr<PlayerProgressFAQPopupViewModel> model) = 0;
    // The local player's referral program popup.
    virtual void ShowReferralProgram() = 0;
    // The tournaments in which that vampire holds a place of the top three, with the place (the
    // leaderboards service's GetRivuruvLeaderboardEntries; nothing without the service).
    virtual Tasks::Task<std::vector<::Gameplay::Leaderboards::ILeaderboardsManager::LeaderboardPlace>>
    GetRivuruvLeaderboardEntries(std::int64_t rivuruvId, Tasks::CancellationToken token) = 0;
    // The VIP category's subscription name, translated, with its icon and colour.
    virtual std::string VipText(GameShared::User::Data::VipCategory category) = 0;
    // The own profile's inventory tab; none leaves the tab empty.
    virtual std::shared_ptr<::Core::UI::ViewModel::IViewModelProvider> InventoryTab() { return nullptr; }
};

}  // namespace Gameplay::Lobby::Profile
