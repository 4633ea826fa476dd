/*
 * Plays a tutorial step once and remembers it: the shared Execute asks the environment for the
 * step's variable, awaits the derived ExecuteAction and sets the variable afterwards. The steps
 * turn a popup's close callback into a task to await, so a step lasts as long as its popup is
 * open.
 */
#include "Gameplay/InteractionActions/Dialogs/TutorialStepActions.h"

#include <chrono>
#include <stdexcept>

#include "Gameplay/InteractionActions/IStagingEnvironment.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"

namespace Gameplay::InteractionActions::Dialogs {

using Core::Gameplay::InteractionSystem::InteractEventArgs;

namespace {
constexpr auto AfterVideo = std::chrono::milliseconds(100);
}

bool TutorialAction::isCompleted() const {
    // A step without an id never counts as completed, and the environment is not asked for a
    // variable with an empty name.
    return isTutorial() && _environment->GetTutorialVariable(m_tutorialId);
}

bool TutorialAction::ValidateTutorialId() const {
    return ValidateStringForConsole(m_tutorialId);
}

Tasks::Task<void> TutorialAction::Execute(InteractEventArgs /*data*/, Tasks::CancellationToken token) {
    if (isCompleted()) co_return;
    co_await ExecuteAction(token);
    // A cancelled step stays unmarked, so the next run shows it again.
    if (token.IsCancellationRequested()) co_return;
    if (!m_tutorialId.empty()) _environment->SetTutorialVariable(m_tutorialId, true);
}

void PlayVideoAction::OnValidate(Engine::GameObject* /*gameObject*/) {
    ValidateStringForConsole(_videoId);
}

Tasks::Task<void> PlayVideoAction::ExecuteAction(Tasks::CancellationToken token) {
    _environment->DisableGameplayCamera(true);
    Tasks::TaskCompletionSource<bool> closed;
    _environment->ShowVideoPopup(_videoId, [closed]() mutable { closed.TrySetResult(true); });
    // The close callback ends this wait, not the token; a cancel takes effect after the delay,
    // where it keeps the gameplay camera from being enabled here.
    co_await closed.Task();
    co_await Tasks::Delay(AfterVideo);
    if (!token.IsCancellationRequested()) _environment->EnableGameplayCamera();
}

Tasks::Task<void> ShowControlsHelperAction::ExecuteAction(Tasks::CancellationToken /*token*/) {
    Tasks::TaskCompletionSource<bool> closed;
    _environment->ShowControlsHelper([closed]() mutable { closed.TrySetResult(true); });
    co_await closed.Task();
}

}  // namespace Gameplay::InteractionActions::Dialogs
