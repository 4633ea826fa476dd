#include "Gameplay/Facilities/UI/LairScreens.h"

#include <string>

#include "Engine/Debug.h"

namespace Gameplay::Facilities::UI {

namespace {

bool NotShipped(const std::string& id) {
    Engine::Debug::LogError("The lair screen " + id + " is not shipped");
    return false;
}

}  // namespace

bool ShowLairPopup(::UI::uGUIManager::UIManager&, IFacilitiesManager&, LairLocation&) {
    return NotShipped("LairPopupView");
}
bool ShowLairZonePopup(::UI::uGUIManager::UIManager&, IFacilitiesManager&, LairZone&) {
    return NotShipped("LairZonePopupView");
}
bool ShowLairFacilityPopup(::UI::uGUIManager::UIManager&, IFacilitiesManager&, LairFacility&) {
    return NotShipped("LairFacilityPopupView");
}
bool ShowLairFacilityUpgradedPopup(::UI::uGUIManager::UIManager&, LairFacility&, LairFacilityLevel&,
                                   std::function<void()>) {
    return NotShipped("LairFacilityUpgradedPopupView");
}
bool ShowLairZoneUpgradedPopup(::UI::uGUIManager::UIManager&, LairZone&, std::function<void()>) {
    return NotShipped("LairZoneUpgradedPopupView");
}
bool ShowLairUpgradedPopup(::UI::uGUIManager::UIManager&, LairLocation&) {
    return NotShipped("LairUpgradedPopupView");
}

}  // namespace Gameplay::Facilities::UI
