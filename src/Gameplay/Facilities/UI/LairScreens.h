#pragma once

#include <functional>

namespace UI::uGUIManager {
class UIManager;
}

namespace Gameplay::Facilities {
class IFacilitiesManager;
class LairLocation;
class LairZone;
class LairFacility;
class LairFacilityLevel;
}  // namespace Gameplay::Facilities

namespace Gameplay::Facilities::UI {

// The lair's screens, each shown through the UI manager with a new view model. The model objects must
// outlive the screen (the facilities manager keeps them until it is disposed). Each returns false when the
// screen could not be shown (logged).
bool ShowLairPopup(::UI::uGUIManager::UIManager& uiManager, IFacilitiesManager& manager,
                   LairLocation& location);
bool ShowLairZonePopup(::UI::uGUIManager::UIManager& uiManager, IFacilitiesManager& manager, LairZone& zone);
bool ShowLairFacilityPopup(::UI::uGUIManager::UIManager& uiManager, IFacilitiesManager& manager,
                           LairFacility& facility);
// The announcements; onClose runs when the popup is closed (the next check of the upgrade's chain).
bool ShowLairFacilityUpgradedPopup(::UI::uGUIManager::UIManager& uiManager, LairFacility& facility,
                                   LairFacilityLevel& level, std::function<void()> onClose);
bool ShowLairZoneUpgradedPopup(::UI::uGUIManager::UIManager& uiManager, LairZone& zone,
                               std::function<void()> onClose);
bool ShowLairUpgradedPopup(::UI::uGUIManager::UIManager& uiManager, LairLocation& location);

}  // namespace Gameplay::Facilities::UI
