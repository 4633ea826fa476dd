#pragma once

#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/Navigation/LobbyScreenType.h"
#include "UI/UIElements/Buttons.h"

namespace Gameplay::Lobby::Navigation {

// A button that opens one lobby tab through the session's navigation bar.
class SimpleNavigationButton : public UI::UIElements::ActionButton {
public:
    LobbyScreenType screenType = LobbyScreenType::None;

protected:
    void Execute() override;
};

// Back to the 3D location open behind the lobby, or to the map when there is none. The copy on the map
// window (isMapWindow) shows its container only while a location is open.
class BackToLocationButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    bool isMapWindow = false;
    Engine::Ref<Engine::GameObject> container;

    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Action<> _clicked{[this] { OnClick(); }};
};

// The character's item panels (current and archive, one shown at a time) with the player's level.
class CharacterItemsPanel : public Engine::Component {
public:
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Button> switchButton;
    Engine::Ref<Engine::GameObject> currentItemsPanel;
    Engine::Ref<Engine::GameObject> archiveItemsPanel;

    // Each panel takes the opposite of its own active state.
    void Switch();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DrawLevel(int level);

    Engine::Subscription _level;
    Engine::Action<> _switchClicked{[this] { Switch(); }};
    bool _started = false;
};

}  // namespace Gameplay::Lobby::Navigation
