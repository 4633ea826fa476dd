/*
 * Awaits the base entry and then calls Stop; a token cancelled by then ends the entry without that
 * call.
 */
#include "Meta/AccountManager/UIFlow/States/StopState.h"

#include <utility>

namespace Meta::AccountManager::UIFlow::States {

Tasks::Task<void> StopState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;
    Stop();
}

}  // namespace Meta::AccountManager::UIFlow::States
