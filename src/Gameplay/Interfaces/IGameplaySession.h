#pragma once

#include <memory>

namespace Core::Patterns {
class ServiceLocator;
}
namespace Core::Flow {
class BaseFlow;
}
namespace Engine {
class VirtualCamera;
}
namespace Gameplay::CharacterControl {
class PlayerCharacterController;
class CharacterControllerPanel;
}  // namespace Gameplay::CharacterControl
namespace Gameplay::Lobby::Navigation {
class NavigationPanel;
}

namespace Gameplay::GameplayFlow {

// One play session as the subsystems see it: its service locator and its scene references. Implemented by
// the gameplay services table (GameplayFlow), which sits above every subsystem; this floor lets them reach
// the session without including the table. Main thread.
class IGameplaySession {
public:
    virtual ~IGameplaySession() = default;

    // The session's locator (std::logic_error once the session has been disposed).
    virtual Core::Patterns::ServiceLocator& Services() = 0;
    // The locator, or nullptr once the session has been disposed.
    virtual Core::Patterns::ServiceLocator* TryServices() = 0;

    // The session's flow and scene references; nullptr when unset or destroyed.
    virtual const std::shared_ptr<Core::Flow::BaseFlow>& GameFlow() const = 0;
    virtual CharacterControl::PlayerCharacterController* PlayerCharacter() const = 0;
    virtual Engine::VirtualCamera* PlayerCamera() const = 0;
    virtual Lobby::Navigation::NavigationPanel* NavigationPanel() const = 0;
    virtual CharacterControl::CharacterControllerPanel* CharacterControllerPanel() const = 0;

    // What GameplayServices says of the members of the same names.
    virtual void ExitGameplay() = 0;
    virtual Lobby::Navigation::NavigationPanel* InitNavigationPanel() = 0;
    virtual CharacterControl::CharacterControllerPanel* InitCharacterControllerPanel() = 0;
    virtual CharacterControl::PlayerCharacterController* InitPlayerCharacter() = 0;
    virtual Engine::VirtualCamera* InitPlayerCamera() = 0;
    virtual void DeinitializePlayerCharacterAndControls() = 0;
};

// The running session, or nullptr outside one. Answered by the gameplay services table.
std::shared_ptr<IGameplaySession> CurrentGameplaySession();

}  // namespace Gameplay::GameplayFlow
