/*
 * Runs the small timed and HUD steps of an interaction. The timed ones await a delay that is not
 * given the token, so a cancel matters only to what follows the wait; the panel ones call the
 * environment and finish without suspending.
 */
#include "Gameplay/InteractionActions/General/GeneralActions.h"

#include <chrono>
#include <stdexcept>

#include "Gameplay/InteractionActions/IStagingEnvironment.h"
#include "Tasks/Waits.h"

namespace Gameplay::InteractionActions::General {

using Core::Gameplay::InteractionSystem::InteractEventArgs;

Tasks::Task<void> ActivateForTimeAction::Execute(InteractEventArgs /*data*/, Tasks::CancellationToken token) {
    // The reference is copied before the wait, so the object switched on is the one switched off
    // even if m_target is reassigned meanwhile.
    Engine::Ref<Engine::GameObject> target = m_target;
    if (target) target->SetActive(true);
    co_await Tasks::Delay(std::chrono::milliseconds(m_milliseconds));
    // A cancel during the wait leaves the target active. With m_milliseconds at 1500 and no cancel
    // it is on for about 1.5 seconds.
    if (!token.IsCancellationRequested() && target) target->SetActive(false);
}

void ActivateForTimeAction::OnValidate(Engine::GameObject* /*gameObject*/) {
    ValidateSceneObjectForConsole(m_target, false, true);
    ValidateIntForConsole(m_milliseconds);
}

Tasks::Task<void> DisableGameControlsAction::Execute(InteractEventArgs /*data*/,
                                                     Tasks::CancellationToken /*token*/) {
    _environment->SetGamePanelsVisibility(panelsToDisable, false);
    // With nothing to await, this co_return is what makes the function a coroutine and so yields
    // its Task.
    co_return;
}

Tasks::Task<void> EnableGameControlsAction::Execute(InteractEventArgs /*data*/,
                                                    Tasks::CancellationToken /*token*/) {
    _environment->SetGamePanelsVisibility(panelsToEnable, true);
    co_return;
}

Tasks::Task<void> TimeDelayAction::Execute(InteractEventArgs /*data*/, Tasks::CancellationToken /*token*/) {
    co_await Tasks::Delay(std::chrono::milliseconds(m_milliseconds));
}

void TimeDelayAction::OnValidate(Engine::GameObject* /*gameObject*/) {
    ValidateIntForConsole(m_milliseconds);
}

}  // namespace Gameplay::InteractionActions::General
