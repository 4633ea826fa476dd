/*
 * Builds a fresh view model for each lair popup and hands it to the UI manager. The public
 * functions pick the view type, the element id and the model objects to wrap, then go through one
 * shared template that does the showing. That template turns a standard exception into a log line
 * and a false result, so callers test the return value.
 */
#include "Gameplay/Facilities/UI/LairScreens.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Debug.h"
#include "Gameplay/Facilities/UI/LairPopups.h"
#include "Gameplay/Location/LocationConstants.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Facilities::UI {

namespace {

using Location::GameplayUIElements;

// TView has to be named by the caller, while TViewModel is deduced from the pointer passed in.
template <class TView, class TViewModel>
bool Show(::UI::uGUIManager::UIManager& uiManager, const char* id, std::shared_ptr<TViewModel> viewModel) {
    try {
        uiManager.ViewShow<TView, TViewModel>(id, std::move(viewModel));
        return true;
    } catch (const std::exception& error) {
        // The first literal is made a std::string so that + joins text, since id is a plain char
        // pointer.
        Engine::Debug::LogError(std::string("The lair screen ") + id +
                                " could not be shown: " + error.what());
        return false;
    }
}

}  // namespace

bool ShowLairPopup(::UI::uGUIManager::UIManager& uiManager, IFacilitiesManager& manager,
                   LairLocation& location) {
    return Show<LairPopupView>(uiManager, GameplayUIElements::LairPopupView,
                               std::make_shared<LairPopupViewModel>(manager, location));
}

bool ShowLairZonePopup(::UI::uGUIManager::UIManager& uiManager, IFacilitiesManager& manager, LairZone& zone) {
    return Show<LairZonePopupView>(uiManager, GameplayUIElements::LairZonePopupView,
                                   std::make_shared<LairZonePopupViewModel>(manager, zone));
}

bool ShowLairFacilityPopup(::UI::uGUIManager::UIManager& uiManager, IFacilitiesManager& manager,
                           LairFacility& facility) {
    return Show<LairFacilityPopupView>(uiManager, GameplayUIElements::LairFacilityPopupView,
                                       std::make_shared<LairFacilityPopupViewModel>(manager, facility));
}

bool ShowLairFacilityUpgradedPopup(::UI::uGUIManager::UIManager& uiManager, LairFacility& facility,
                                   LairFacilityLevel& level, std::function<void()> onClose) {
    // onClose is moved into the view model, which owns the callback from then on.
    return Show<LairFacilityUpgradedPopupView>(
        uiManager, GameplayUIElements::LairFacilityUpgradedPopupView,
        std::make_shared<LairFacilityUpgradedPopupViewModel>(facility, level, std::move(onClose)));
}

bool ShowLairZoneUpgradedPopup(::UI::uGUIManager::UIManager& uiManager, LairZone& zone,
                               std::function<void()> onClose) {
    return Show<LairZoneUpgradedPopupView>(
        uiManager, GameplayUIElements::LairZoneUpgradedPopupView,
        std::make_shared<LairZoneUpgradedPopupViewModel>(zone, std::move(onClose)));
}

bool ShowLairUpgradedPopup(::UI::uGUIManager::UIManager& uiManager, LairLocation& location) {
    // This announcement takes no callback from its caller, so the view model's second argument is
    // null.
    return Show<LairUpgradedPopupView>(uiManager, GameplayUIElements::LairUpgradedPopupView,
                                       std::make_shared<LairUpgradedPopupViewModel>(location, nullptr));
}

}  // namespace Gameplay::Facilities::UI
