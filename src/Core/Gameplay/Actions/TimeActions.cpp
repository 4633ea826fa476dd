/*
 * Each action suspends on a single delay whose length comes from the authored milliseconds, and
 * OnValidate checks those same fields.
 */
#include "Core/Gameplay/Actions/TimeActions.h"

#include <chrono>

#include "Engine/Random.h"
#include "Tasks/Waits.h"

namespace Core::Gameplay::Actions {

Tasks::Task<void> TimeDelayAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    co_await Tasks::Delay(std::chrono::milliseconds(m_milliseconds));
}

void TimeDelayAction::OnValidate(Engine::GameObject*) {
    ValidateIntForConsole(m_milliseconds);
}

Tasks::Task<void> TimeRandomDelayAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    // Drawn anew on each run, so a repeated action varies its wait. With 500 and 1000 the result
    // lies between 500 and 999.
    const int milliseconds = Engine::Random::Range(m_millisecondsMin, m_millisecondsMax);
    co_await Tasks::Delay(std::chrono::milliseconds(milliseconds));
}

void TimeRandomDelayAction::OnValidate(Engine::GameObject*) {
    ValidateIntForConsole(m_millisecondsMin);
    ValidateIntForConsole(m_millisecondsMax);
}

}  // namespace Core::Gameplay::Actions
