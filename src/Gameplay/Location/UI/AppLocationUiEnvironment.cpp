/*
 * Forwards the location screen flow's requests to whatever session, camera manager and screen
 * manager exist at the moment of the call. Nothing is cached here, so a change of session takes
 * effect on the next call. A missing session gives nullptr and a missing camera manager makes the
 * call do nothing, while a missing screen manager is an error.
 */
#include "Gameplay/Location/UI/AppLocationUiEnvironment.h"

#include <algorithm>
#include <stdexcept>

#include "Core/App.h"
#include "Core/UI/UIElement.h"
#include "Engine/Debug.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Location::UI {

const std::vector<std::string>& AppLocationUiEnvironment::PanelsOfUnshippedSubsystems() {
    // Every HUD panel of the main loop ships now.
    static const std::vector<std::string> ids;
    return ids;
}

// Goes through the session's Init call, whereas CharacterControllerPanel() below asks only for the
// panel the session already has.
CharacterControl::CharacterControllerPanel* AppLocationUiEnvironment::InitCharacterControllerPanel() {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return services ? services->InitCharacterControllerPanel() : nullptr;
}

Lobby::Navigation::NavigationPanel* AppLocationUiEnvironment::InitNavigationPanel() {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return services ? services->InitNavigationPanel() : nullptr;
}

CharacterControl::CharacterControllerPanel* AppLocationUiEnvironment::CharacterControllerPanel() {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return services ? services->CharacterControllerPanel() : nullptr;
}

Lobby::Navigation::NavigationPanel* AppLocationUiEnvironment::NavigationPanel() {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return services ? services->NavigationPanel() : nullptr;
}

void AppLocationUiEnvironment::EnableGameplayCamera() {
    if (auto* cameras = Core::App::CameraManager()) cameras->EnableGameplayCamera();
}

Core::UI::UIElement* AppLocationUiEnvironment::GetUiElement(const std::string& id) {
    auto ui = Core::App::UIManager();
    // Thrown outside the try block, so the list of left-out panels cannot hide this error.
    if (!ui)
        throw std::logic_error("AppLocationUiEnvironment GetUiElement " + id + " without a screen manager");
    try {
        return ui->GetUiElement<Core::UI::UIElement>(id, true);
    } catch (const std::exception& error) {
        const auto& unshipped = PanelsOfUnshippedSubsystems();
        // A bare throw passes the screen manager's exception on with its own type. While the list
        // is empty this happens for every id; nullptr is returned only for a listed one.
        if (std::find(unshipped.begin(), unshipped.end(), id) == unshipped.end()) throw;
        Engine::Debug::Log("AppLocationUiEnvironment " + id + " is not shipped, left out: " + error.what());
        return nullptr;
    }
}

}  // namespace Gameplay::Location::UI
