#pragma once

#include <string>

namespace Core::UI {
class UIElement;
}
namespace Gameplay::CharacterControl {
class CharacterControllerPanel;
}
namespace Gameplay::Lobby::Navigation {
class NavigationPanel;
}

namespace Gameplay::Location::UI {

// What the location's screen flow sets up: the controls, the navigation bar, the gameplay camera, the
// HUD elements by screen id and the kind of the battle under way. Implemented over the gameplay services
// and the screen manager (AppLocationUiEnvironment), by doubles in tests. Main thread.
class ILocationUiEnvironment {
public:
    enum class BattleKind { None, Regular, Dungeon, Pvp };

    virtual ~ILocationUiEnvironment() = default;
    // The panels, fetched (made when missing) and stored; nullptr when there is none.
    virtual CharacterControl::CharacterControllerPanel* InitCharacterControllerPanel() = 0;
    virtual Lobby::Navigation::NavigationPanel* InitNavigationPanel() = 0;
    // The stored panels; nullptr when none is stored.
    virtual CharacterControl::CharacterControllerPanel* CharacterControllerPanel() = 0;
    virtual Lobby::Navigation::NavigationPanel* NavigationPanel() = 0;
    virtual void EnableGameplayCamera() = 0;
    // The screen element of that id, made when missing; fails as the screen manager does for an id no
    // screen table holds.
    virtual Core::UI::UIElement* GetUiElement(const std::string& id) = 0;
    virtual BattleKind CurrentBattleKind() = 0;
};

}  // namespace Gameplay::Location::UI
