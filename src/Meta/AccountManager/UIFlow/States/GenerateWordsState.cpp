/*
 * Generates the phrase in a detached task, so entry finishes without waiting for it. OnEnter
 * passes a shared pointer to the state and the flow's token to a small coroutine, which awaits
 * Generate. Generate stores the words before it requests the transition, so the next state can
 * read them.
 */
#include "Meta/AccountManager/UIFlow/States/GenerateWordsState.h"

#include <chrono>
#include <memory>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Tasks/Waits.h"

namespace Meta::AccountManager::UIFlow::States {

Tasks::Task<void> GenerateWordsState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;
    // Started, not awaited: the transition is requested once the entry is over.
    [](std::shared_ptr<Core::Flow::FlowState> self,
       Tasks::CancellationToken entryToken) -> Tasks::Task<void> {
        // self is a parameter, not a capture: parameters are kept in the coroutine frame, while
        // captures would die with the temporary lambda at the first suspension.
        auto generate = static_cast<GenerateWordsState&>(*self).Generate(std::move(entryToken));
        co_await std::move(generate);
    }(shared_from_this(), token)
                                                   .Forget();
}

Tasks::Task<void> GenerateWordsState::Generate(Tasks::CancellationToken token) {
    co_await Tasks::Delay(std::chrono::milliseconds(100));
    if (token.IsCancellationRequested()) co_return;
    // The login may have been left meanwhile.
    const auto account = Core::App::AccountManager();
    if (!account) co_return;
    account->SetTempWords(AccountManager::GenerateWords());
    RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
}

}  // namespace Meta::AccountManager::UIFlow::States
