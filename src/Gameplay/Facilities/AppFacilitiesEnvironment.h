#pragma once

#include "Gameplay/Facilities/FacilitiesManager.h"
#include "Gameplay/Facilities/IFacilitiesEnvironment.h"

namespace Gameplay::Facilities {

// The lair's surroundings in the running app: the location manager of the gameplay services, the game
// server interface, the UI manager and the lair screens. What is missing (tools, tests) is logged and does
// nothing. Main thread.
class AppFacilitiesEnvironment : public IFacilitiesEnvironment {
public:
    // The manager's dependencies from the running app: the global configuration's static data, look
    // configuration and "lair" client configuration (its defaults when absent, with a warning), the
    // gameplay services' player model and actor manager, the analytics manager, this environment and
    // App::ScreenOperations().
    static FacilitiesManager::Dependencies MakeDependencies();

    bool IsFacilityBuildingEnabled() override;
    // std::logic_error without the game server interface; without a UI manager no overlay is shown.
    Tasks::Task<void> UpgradeLairFacilityAsync(std::string facilityId, std::int32_t targetLevel) override;
    void ShowLairPopup(IFacilitiesManager& manager, LairLocation& location) override;
    void ShowLairZonePopup(IFacilitiesManager& manager, LairZone& zone) override;
    void ShowLairFacilityPopup(IFacilitiesManager& manager, LairFacility& facility) override;
    void ShowFacilityUpgradedPopup(LairFacility& facility, LairFacilityLevel& level,
                                   std::function<void()> onClose) override;
    void ShowZoneUpgradedPopup(LairZone& zone, std::function<void()> onClose) override;
    void ShowLairUpgradedPopup(LairLocation& location) override;
    void ShowDialog(std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel> model) override;
    void ShowConfirmPopup(
        std::shared_ptr<::UI::UIElements::Popups::ActionActivationConfirmPopupViewModel> model) override;
    // Opens the shop at its hot offers.
    void ShowStore(const std::string& buttonId, const std::string& windowId) override;
    void HideCategories(::UI::uGUIManager::UICategory categories) override;
};

}  // namespace Gameplay::Facilities
