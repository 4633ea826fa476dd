#pragma once

// The running client's side of the customization popup and the sect screens: static data, the account's
// stored look, the session's enabled sects, analytics, the UI camera, the screen manager, translations,
// the rate-us prompt and the price button's inventory, dialog and shop. Main thread.

#include <functional>
#include <memory>

#include "Gameplay/Customization/UI/ICustomizationScreensEnvironment.h"
#include "Gameplay/Customization/Window/CharacterCreationWindow.h"
#include "Tasks/Task.h"

namespace Core::Patterns {
class ServiceLocator;
}
namespace Gameplay::Customization {
class CustomizationController;
struct SectConfig;
}  // namespace Gameplay::Customization

namespace Gameplay::GameplayFlow {

// The gameplay services are looked up at each use: the screens open long after the session was made.
std::shared_ptr<Customization::UI::ICustomizationScreensEnvironment> MakeAppCustomizationScreens(
    ::Core::Patterns::ServiceLocator& services);

// The window host with the customization screens' calls beside its own, for the sect and editor panels.
std::shared_ptr<Customization::Window::ICreationWindowHost> WithCustomizationScreens(
    std::shared_ptr<Customization::Window::ICreationWindowHost> host,
    ::Core::Patterns::ServiceLocator& services);

// "SectSelectionCompletePopupView" of the sect, over the player's look at level 3 with the sect stage's
// equipment; complete once the popup has hidden (at once when the screen manager cannot show it).
Tasks::Task<void> ShowSectSelectionCompletePopup(::Core::Patterns::ServiceLocator& services,
                                                 const Customization::SectConfig* sect);

// "ClanSelectionCompletePopupView" over the player's look at level 2 with the clan's equipment; complete
// once the popup's close callback ran (at once when the screen manager cannot show it).
Tasks::Task<void> ShowClanSelectionCompletePopup(::Core::Patterns::ServiceLocator& services);

}  // namespace Gameplay::GameplayFlow
