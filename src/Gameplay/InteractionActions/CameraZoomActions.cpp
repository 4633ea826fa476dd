/*
 * Runs each camera zoom as a detached coroutine whose end is reported through a completion source.
 * Execute starts Guarded and waits on that source; Guarded calls the derived class's Run, logs
 * what it throws and resolves the source if Run has not. The runs share ZoomIn and ZoomOut, which
 * pair the dialog camera with the player's fade in opposite orders.
 */
#include "Gameplay/InteractionActions/CameraZoomActions.h"

#include <exception>
#include <stdexcept>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Gameplay/InteractionActions/IStagingEnvironment.h"
#include "Gameplay/Tutorial/UI/TutorialPopup.h"
#include "Tasks/Waits.h"

namespace Gameplay::InteractionActions {

using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Core::Gameplay::States::StateNames;

void CameraZoomActionBase::OnValidate(Engine::GameObject* gameObject) {
    // A camera set by hand is kept; the children are searched only while the field is empty.
    if (!m_virtualCamera && gameObject)
        m_virtualCamera = gameObject->GetComponentInChildren<Engine::VirtualCamera>(true);
    ValidateSceneObjectForConsole(m_virtualCamera, false, true);
}

// Waits for done, not for the run itself, so a run may release the interaction before its last
// step: the sense zoom resolves done and only then puts the actor back to Main. This needs the
// copies of done to share one completion.
Tasks::Task<void> CameraZoomActionBase::Execute(InteractEventArgs data, Tasks::CancellationToken token) {
    Tasks::TaskCompletionSource<bool> done;
    Guarded(data, token, done).Forget();
    co_await done.Task();
}

Tasks::Task<void> CameraZoomActionBase::Guarded(InteractEventArgs data, Tasks::CancellationToken token,
                                                Tasks::TaskCompletionSource<bool> done) {
    // Nobody awaits the detached run, so the coroutine itself must keep the action alive across
    // its waits.
    const auto self = shared_from_this();
    // The interaction that waits for the zoom goes on whatever way its run ends.
    struct Release {
        Tasks::TaskCompletionSource<bool> source;
        // Runs on a normal return, an early co_return and an exception alike. After a Run that has
        // already set true, this late false changes nothing.
        ~Release() { source.TrySetResult(false); }
    } release{done};
    try {
        co_await Run(data, token, done);
    } catch (const std::exception& error) {
        // The task was forgotten, so an exception that left here would have no awaiter to receive
        // it.
        Engine::Debug::LogError(std::string("CameraZoomAction stopped: ") + error.what());
    }
}

Tasks::Task<void> CameraZoomActionBase::ZoomIn(Engine::Transform* player) {
    // The camera cuts first and the player dissolves in the new view; ZoomOut goes the other way
    // and has him visible before his own camera returns.
    _environment->EnableDialogCamera(m_virtualCamera ? m_virtualCamera->GetGameObject() : nullptr, player);
    co_await _environment->FadePlayer(player, true);
}

Tasks::Task<void> CameraZoomActionBase::ZoomOut(Engine::Transform* player) {
    co_await _environment->FadePlayer(player, false);
    _environment->DisableDialogCamera(player);
}

Tasks::Task<void> ShowCameraZoomAction::Run(InteractEventArgs /*data*/, Tasks::CancellationToken /*token*/,
                                            Tasks::TaskCompletionSource<bool> done) {
    auto* player = _environment->PlayerTransform();
    // Leaving without touching done is enough: Release resolves it with false.
    if (!player) co_return;
    co_await ZoomIn(player);
    done.TrySetResult(true);
}

Tasks::Task<void> HideCameraZoomAction::Run(InteractEventArgs /*data*/, Tasks::CancellationToken /*token*/,
                                            Tasks::TaskCompletionSource<bool> done) {
    auto* player = _environment->PlayerTransform();
    if (!player) co_return;
    co_await ZoomOut(player);
    done.TrySetResult(true);
}

Tasks::Task<void> ShowRivuruvSenseCameraZoomAction::Run(InteractEventArgs data,
                                                        Tasks::CancellationToken token,
                                                        Tasks::TaskCompletionSource<bool> done) {
    auto* actor = data.Interactor ? data.Interactor->Actor() : nullptr;
    if (actor) _environment->SetActorState(*actor, StateNames::Interaction);
    // The wait for the tap can last many frames, so the player is held by a Ref and read again
    // with Get before the zoom out.
    Engine::Ref<Engine::Transform> player(_environment->PlayerTransform());
    co_await ZoomIn(player.Get());

    // The popup's callback may outlive this coroutine, so both share ownership of the flag instead
    // of the lambda pointing at a local.
    auto exit = std::make_shared<bool>(false);
    _environment->ShowTutorialPopup(std::make_shared<Tutorial::UI::TutorialPopupViewModel>(
        [exit] { *exit = true; }, _environment->SenseButtonRect(),
        _environment->OverNavigationSortOrder() + 1, false));
    // The flag is polled once a frame. Cancellation is tested right after the wait, so it wins
    // over a tap that arrives in the same frame.
    while (!*exit) {
        co_await Tasks::NextFrame();
        if (token.IsCancellationRequested()) co_return;
    }
    _environment->HideTutorialPopup();

    co_await ZoomOut(player.Get());
    done.TrySetResult(true);
    if (actor) _environment->SetActorState(*actor, StateNames::Main);
}

}  // namespace Gameplay::InteractionActions
