#pragma once

#include <memory>
#include <string>

#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Core/Gameplay/States/StateNames.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/uGUIManager/UICategory.h"

namespace Core::Gameplay::ActorSystem {
class IActor;
}
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Gameplay::Location::Dialog {

class IDialogManager;

// What staging a conversation asks of the location: actor states, the HUD panels, the player's transform,
// movement, camera and fade, the blackout, the current location and the dialog manager. Main thread.
class IShowDialogEnvironment {
public:
    virtual ~IShowDialogEnvironment() = default;
    virtual void SetActorState(Core::Gameplay::ActorSystem::IActor& actor,
                               Core::Gameplay::States::StateNames state) = 0;
    virtual void SetGamePanelsVisibility(::UI::uGUIManager::GamePanels panels, bool visible) = 0;
    // nullptr without a player on the scene.
    virtual Engine::Transform* PlayerTransform() = 0;
    virtual void SetPlayerControllerEnable(Engine::Transform* player, bool value) = 0;
    // Puts the player there and lines the physics up.
    virtual void PlacePlayer(Engine::Transform* player, Engine::Vector3 position,
                             Engine::Quaternion rotation) = 0;
    // Switches the dialog camera (nullptr: off) and the player's own camera the other way.
    virtual void SetDialogCamera(Engine::GameObject* camera) = 0;
    // Dissolves (true) or undissolves the player's near-camera fade; completes when done.
    virtual Tasks::Task<void> FadePlayer(Engine::Transform* player, bool dissolve) = 0;
    // "BlackoutPopupView" for 650 ms at alpha 1.
    virtual void ShowBlackout() = 0;
    virtual std::string CurrentLocationId() const = 0;
    // nullptr without gameplay services.
    virtual std::shared_ptr<IDialogManager> DialogManager() const = 0;
};

// Talks with a location character: both sides in Interaction, the HUD panels hidden, the player placed or
// faded and the dialog camera on for the dialog, all restored once the popup closes. The interaction goes
// on once the dialog finishes (at once with m_asyncContinuation) and also when the staging stops early, so
// it never waits for ever.
// Made with std::make_shared: a running staging holds the action.
class ShowDialogAction final : public Core::Gameplay::InteractionSystem::InteractionActionBase,
                               public std::enable_shared_from_this<ShowDialogAction> {
public:
    enum class DialogTransition { ToDialog = 0, FromDialog = 1 };

    explicit ShowDialogAction(std::shared_ptr<IShowDialogEnvironment> environment);

    std::string m_dialogGroup;
    std::string m_dialog;
    bool m_hiddenPlayer = false;
    bool m_usePlayerPosition = false;
    Engine::Ref<Engine::Transform> m_playerPosition;
    bool m_oneWayMovement = false;
    bool m_useCamera = false;
    Engine::Ref<Engine::GameObject> m_virtualCamera;
    bool m_asyncContinuation = false;
    bool m_ignoreChangeStates = false;
    ::UI::uGUIManager::GamePanels m_panelsToHide = ::UI::uGUIManager::GamePanels::All;

    const std::string& DialogGroup() const { return m_dialogGroup; }
    const std::string& Dialog() const { return m_dialog; }

    Tasks::Task<void> Execute(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* gameObject) override;

private:
    struct Pose {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
    };
    Tasks::Task<void> Run(Core::Gameplay::InteractionSystem::InteractEventArgs data,
                          Tasks::CancellationToken token, Tasks::TaskCompletionSource<bool> dialogComplete);
    // False when the token stopped it midway.
    Tasks::Task<bool> SetDialogState(Tasks::CancellationToken token, DialogTransition transition,
                                     Engine::Ref<Engine::Transform> player, Pose pose);
    void SetCameraEnable(DialogTransition transition);

    std::shared_ptr<IShowDialogEnvironment> _environment;
};

}  // namespace Gameplay::Location::Dialog
