#pragma once

#include <functional>
#include <memory>

#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Lobby/Navigation/LobbyNavigationModel.h"
#include "Gameplay/Lobby/Navigation/LobbyScreenType.h"

namespace Gameplay::Lobby::Navigation {

// One tab button of the lobby bar: it switches the shared model to its tab and shows whether its tab is
// the chosen one (active) or not (dimmed).
class NavigationButton : public Engine::Component {
public:
    // Editor data; dimmed and active may be absent.
    Engine::Ref<Engine::Button> button;
    LobbyScreenType screenType = LobbyScreenType::None;
    Engine::Ref<Engine::GameObject> dimmed;
    Engine::Ref<Engine::GameObject> active;

    // Leaves any earlier model, follows this one (its value applies at once) and listens to the clicks.
    // isInLocation answers whether a 3D location is open behind the lobby.
    void Initialize(std::shared_ptr<LobbyNavigationModel> model, std::function<bool()> isInLocation);
    // Removes the click listener, then leaves the model.
    void Deinitialize();
    // The click: in a 3D location the button toggles its own tab (None when it is open); in the lobby it
    // only switches to its tab from another one.
    void SwitchScreen();

protected:
    void OnDestroy() override;

private:
    void OnChangedScreenType(LobbyScreenType value);
    void Unsubscribe();

    std::shared_ptr<LobbyNavigationModel> _lobbyNavigationModel;
    std::function<bool()> _isInLocation;
    Engine::Subscription _changed;
    Engine::Action<> _clicked{[this] { SwitchScreen(); }};
    bool _listening = false;
};

}  // namespace Gameplay::Lobby::Navigation
