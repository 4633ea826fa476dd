/*
 * Stages a conversation around the dialog popup: actor states, HUD panels, camera and player are
 * prepared, the dialog runs, and the same things are put back. Execute starts Run detached and
 * waits just for the completion source they share, so the interaction can go on while Run is still
 * waiting for the popup or restoring the scene. SetDialogState does the work in both directions,
 * and a false result makes Run stop there.
 */
#include "Gameplay/Location/Dialog/Interaction/ShowDialogAction.h"

#include <chrono>
#include <stdexcept>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"

namespace Gameplay::Location::Dialog {

using Core::Gameplay::ActorSystem::IActor;
using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Core::Gameplay::States::StateNames;

namespace {

IActor* ActorOf(const InteractEventArgs& data, bool interactor) {
    if (interactor) return data.Interactor ? data.Interactor->Actor() : nullptr;
    return data.Interactable ? data.Interactable->Actor() : nullptr;
}

// A missing actor, or one with no current state, counts as not being in the state.
bool InState(IActor* actor, StateNames state) {
    const auto* current = actor ? actor->States().Current() : nullptr;
    return current && current->Id() == state;
}

}  // namespace

ShowDialogAction::ShowDialogAction(std::shared_ptr<IShowDialogEnvironment> environment)
    : _environment(std::move(environment)) {
    if (!_environment) throw std::invalid_argument("ShowDialogAction without an environment");
}

Tasks::Task<void> ShowDialogAction::Execute(InteractEventArgs data, Tasks::CancellationToken token) {
    Tasks::TaskCompletionSource<bool> dialogComplete;
    // Copies of the source share their state, so whichever of Run, its Release guard or the dialog
    // sets it first wakes the wait below.
    Run(data, token, dialogComplete).Forget();
    co_await dialogComplete.Task();
}

Tasks::Task<void> ShowDialogAction::Run(InteractEventArgs data, Tasks::CancellationToken token,
                                        Tasks::TaskCompletionSource<bool> dialogComplete) {
    // Run is detached and can outlast Execute, so it holds its own reference to the action.
    const auto self = shared_from_this();
    // Whatever way the staging ends, the interaction that waits for the dialog goes on.
    struct Release {
        Tasks::TaskCompletionSource<bool> source;
        // Has no effect once a result is set: after an early true from m_asyncContinuation, this
        // false is ignored.
        ~Release() { source.TrySetResult(false); }
    } release{dialogComplete};

    if (!m_ignoreChangeStates) {
        for (const bool interactor : {true, false})
            if (auto* actor = ActorOf(data, interactor))
                _environment->SetActorState(*actor, StateNames::Interaction);
    }
    if (m_asyncContinuation) dialogComplete.TrySetResult(true);

    // The player may go with the location while the dialog is open (an answer that travels).
    Engine::Ref<Engine::Transform> player(_environment->PlayerTransform());
    if (!player) {
        Engine::Debug::LogError("ShowDialogAction no player for the dialog " + m_dialogGroup + "." +
                                m_dialog);
        co_return;
    }
    // Taken before anything moves, as the way back needs it. A player at x = 1 with a marker at x
    // = 5 talks at 5 and returns to 1, or stays at 5 with m_oneWayMovement. Without a marker the
    // target is the player's own pose.
    const Pose before{player->Position(), player->Rotation()};
    Pose target = before;
    if (m_usePlayerPosition && m_playerPosition)
        target = {m_playerPosition->Position(), m_playerPosition->Rotation()};
    if (!co_await SetDialogState(token, DialogTransition::ToDialog, player, target)) co_return;

    const auto dialogs = _environment->DialogManager();
    if (!dialogs) {
        Engine::Debug::LogError("ShowDialogAction no dialog manager for " + m_dialogGroup + "." + m_dialog);
        co_return;
    }
    // Shared with the close callback, which may run after this coroutine has already left the loop
    // by a cancel.
    auto inDialog = std::make_shared<bool>(true);
    dialogs->ShowDialog(m_dialogGroup, m_dialog, _environment->CurrentLocationId(), dialogComplete,
                        [inDialog] { *inDialog = false; });
    // Waits for the popup to close, not for dialogComplete. Checking once a frame also lets a
    // cancel or a vanished player end the wait while the popup is open.
    while (*inDialog) {
        co_await Tasks::NextFrame();
        // A cancelled interaction leaves the staging as it is; so does a player gone with the location.
        if (token.IsCancellationRequested() || !player) co_return;
    }

    if (!co_await SetDialogState(token, DialogTransition::FromDialog, player, before)) co_return;
    if (!m_ignoreChangeStates) {
        if (auto* actor = ActorOf(data, true)) _environment->SetActorState(*actor, StateNames::Main);
        // One that something else moved on during the dialog keeps its new state.
        if (auto* actor = ActorOf(data, false); actor && InState(actor, StateNames::Interaction))
            _environment->SetActorState(*actor, StateNames::Main);
    }
}

Tasks::Task<bool> ShowDialogAction::SetDialogState(Tasks::CancellationToken token,
                                                   DialogTransition transition,
                                                   Engine::Ref<Engine::Transform> player, Pose pose) {
    const bool toDialog = transition == DialogTransition::ToDialog;
    if (toDialog) _environment->SetGamePanelsVisibility(m_panelsToHide, false);
    if (!player) co_return false;
    // m_hiddenPlayer comes first: with it set the player fades in place and m_usePlayerPosition is
    // ignored.
    if (m_hiddenPlayer) {
        SetCameraEnable(transition);
        co_await _environment->FadePlayer(player.Get(), toDialog);
    } else if (m_usePlayerPosition) {
        // The player stays at the dialog spot, so there is no jump to cover and the blackout is
        // skipped. The controller, switched off on the way in, still has to be switched on.
        if (!toDialog && m_oneWayMovement) {
            SetCameraEnable(transition);
            _environment->SetPlayerControllerEnable(player.Get(), true);
            _environment->SetGamePanelsVisibility(m_panelsToHide, true);
            co_return true;
        }
        _environment->ShowBlackout();
        // Gives the blackout time to cover the screen before the camera and player jump. The
        // player may vanish during the wait, hence the second check.
        co_await Tasks::Delay(std::chrono::milliseconds(200));
        if (token.IsCancellationRequested() || !player) co_return false;
        SetCameraEnable(transition);
        // The controller is off whenever the player is placed: switched off before the move in,
        // and back on after the move out, so it cannot work against the new position.
        if (toDialog) _environment->SetPlayerControllerEnable(player.Get(), false);
        _environment->PlacePlayer(player.Get(), pose.position, pose.rotation);
        if (!toDialog) _environment->SetPlayerControllerEnable(player.Get(), true);
    } else {
        SetCameraEnable(transition);
    }
    if (!toDialog) _environment->SetGamePanelsVisibility(m_panelsToHide, true);
    co_return true;
}

void ShowDialogAction::SetCameraEnable(DialogTransition transition) {
    if (!m_useCamera) return;
    // A null camera hands the view back to the player's own camera.
    _environment->SetDialogCamera(transition == DialogTransition::ToDialog ? m_virtualCamera.Get() : nullptr);
}

void ShowDialogAction::OnValidate(Engine::GameObject* gameObject) {
    if (!m_virtualCamera && gameObject)
        if (auto* camera = gameObject->GetComponentInChildren<Engine::VirtualCamera>())
            m_virtualCamera = camera->GetGameObject();
    // The marker is checked just when SetDialogState would use it, which a hidden player rules
    // out.
    if (!m_hiddenPlayer && m_usePlayerPosition) (void)ValidateSceneObjectForConsole(m_playerPosition.Get());
    if (m_useCamera) (void)ValidateSceneObjectForConsole(m_virtualCamera.Get());
}

}  // namespace Gameplay::Location::Dialog
