#pragma once

#include <string>
#include <vector>

#include "Gameplay/Location/UI/ILocationUiEnvironment.h"

namespace Gameplay::Location::UI {

// The location screen flow's world in the running app: the controls and the navigation bar of the gameplay
// services and the screen manager's elements. The HUD panels of subsystems the game does not ship yet (none
// at present) are left out with a log line while their screens are missing; any other missing screen fails
// as the screen manager does. No battle runs in a location yet. Main thread.
class AppLocationUiEnvironment final : public ILocationUiEnvironment {
public:
    static const std::vector<std::string>& PanelsOfUnshippedSubsystems();

    CharacterControl::CharacterControllerPanel* InitCharacterControllerPanel() override;
    Lobby::Navigation::NavigationPanel* InitNavigationPanel() override;
    CharacterControl::CharacterControllerPanel* CharacterControllerPanel() override;
    Lobby::Navigation::NavigationPanel* NavigationPanel() override;
    void EnableGameplayCamera() override;
    // std::logic_error without a screen manager.
    Core::UI::UIElement* GetUiElement(const std::string& id) override;
    BattleKind CurrentBattleKind() override { return BattleKind::None; }
};

}  // namespace Gameplay::Location::UI
