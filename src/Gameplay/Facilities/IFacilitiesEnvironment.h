#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Tasks/Task.h"
#include "UI/uGUIManager/UICategory.h"

namespace UI::UIElements::Popups {
class DialogPopupViewModel;
class ActionActivationConfirmPopupViewModel;
}  // namespace UI::UIElements::Popups

namespace Gameplay::Facilities {

class IFacilitiesManager;
class LairLocation;
class LairZone;
class LairFacility;
class LairFacilityLevel;

// What the facilities manager reaches outside the lair model: the current location's flag, the game
// server's upgrade command, the lair screens and the standard popups other than the shared info popup.
// AppFacilitiesEnvironment is the running app's; tests give their own. Main thread.
class IFacilitiesEnvironment {
public:
    virtual ~IFacilitiesEnvironment() = default;

    // The current location's configuration allows lair building (false outside a location).
    virtual bool IsFacilityBuildingEnabled() = 0;
    // UpgradeLairFacilityCommand under the loading overlay ("loading", transparent background); completes
    // when the server has answered, a refusal is thrown.
    virtual Tasks::Task<void> UpgradeLairFacilityAsync(std::string facilityId, std::int32_t targetLevel) = 0;

    // The lair screens; the model objects outlive them.
    virtual void ShowLairPopup(IFacilitiesManager& manager, LairLocation& location) = 0;
    virtual void ShowLairZonePopup(IFacilitiesManager& manager, LairZone& zone) = 0;
    virtual void ShowLairFacilityPopup(IFacilitiesManager& manager, LairFacility& facility) = 0;
    // The announcements of an upgrade; onClose runs when the popup is closed.
    virtual void ShowFacilityUpgradedPopup(LairFacility& facility, LairFacilityLevel& level,
                                           std::function<void()> onClose) = 0;
    virtual void ShowZoneUpgradedPopup(LairZone& zone, std::function<void()> onClose) = 0;
    virtual void ShowLairUpgradedPopup(LairLocation& location) = 0;

    // "GenericDialog" and "ActionActivationConfirmPopupView" with the given view models.
    virtual void ShowDialog(std::shared_ptr<::UI::UIElements::Popups::DialogPopupViewModel> model) = 0;
    virtual void ShowConfirmPopup(
        std::shared_ptr<::UI::UIElements::Popups::ActionActivationConfirmPopupViewModel> model) = 0;
    // "InAppShopPopupView" on the hot offers; the ids name where the player came from.
    virtual void ShowStore(const std::string& buttonId, const std::string& windowId) = 0;
    // Closes every shown screen of the closing groups.
    virtual void HideCategories(::UI::uGUIManager::UICategory categories) = 0;
};

}  // namespace Gameplay::Facilities
