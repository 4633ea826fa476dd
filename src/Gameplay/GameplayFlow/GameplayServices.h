#pragma once

#include <memory>

#include "Core/IDisposable.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Engine/Ref.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Tasks/Cancellation.h"

namespace Meta {
class ServicesFactory;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::GameplayFlow {

// The root of one play session: the gameplay service locator (separate from the app's) and its factory,
// from entering the gameplay state until leaving it. The gameplay flow subsystem fills the locator in its
// fixed order and adds the per-service getters and the session's scene references.
class GameplayServices final : public Core::IDisposable {
public:
    GameplayServices();
    ~GameplayServices() override;

    // The current instance, or nullptr.
    static std::shared_ptr<GameplayServices> Instance();

    // An existing instance is reported ("[GameplayServices Initialize] there is initialized already!") and
    // deinitialised first; then a new instance with its own locator and factory becomes current.
    static void Initialize(Tasks::CancellationToken token);
    // Disposes the current instance, if any, and clears it.
    static void Deinitialize();

    // The service registered under T in the current instance's locator (std::logic_error without one).
    template <class T>
    static std::shared_ptr<T> GetService() {
        return RequireInstance().Services().GetService<T>();
    }

    Core::Patterns::ServiceLocator& Services();

    // The player model registered in the current instance's locator (std::logic_error without an
    // instance, std::out_of_range when none is registered); the try form gives nullptr instead.
    static std::shared_ptr<Player::PlayerInfo> PlayerInfo();
    static std::shared_ptr<Player::PlayerInfo> TryPlayerInfo();

    // The session's touch controller panel and lobby tab bar, nullptr when the scene has none.
    CharacterControl::CharacterControllerPanel* CharacterControllerPanel() const {
        return _characterControllerPanel.Get();
    }
    void SetCharacterControllerPanel(CharacterControl::CharacterControllerPanel* panel) {
        _characterControllerPanel = panel;
    }
    Lobby::Navigation::NavigationPanel* NavigationPanel() const { return _navigationPanel.Get(); }
    void SetNavigationPanel(Lobby::Navigation::NavigationPanel* panel) { _navigationPanel = panel; }

    // Drops the factory, disposes the locator (and with it every gameplay service) and drops it.
    void Dispose() override;

private:
    static GameplayServices& RequireInstance();

    std::unique_ptr<Meta::ServicesFactory> _servicesFactory;
    std::unique_ptr<Core::Patterns::ServiceLocator> _services;
    Engine::Ref<CharacterControl::CharacterControllerPanel> _characterControllerPanel;
    Engine::Ref<Lobby::Navigation::NavigationPanel> _navigationPanel;
};

}  // namespace Gameplay::GameplayFlow
