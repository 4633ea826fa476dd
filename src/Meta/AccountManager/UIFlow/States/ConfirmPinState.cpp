#include "Meta/AccountManager/UIFlow/States/ConfirmPinState.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "Core/App.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

// AccountManager's PinDigitsCount.
constexpr std::size_t PinDigitsCount = 4;

}  // namespace

Tasks::Task<void> ConfirmPinState::ValidateInputAsync(std::string input) {
    if (input.size() != PinDigitsCount) co_return;
    const auto account = Core::App::AccountManager();
    const auto expected = account ? account->TempPin() : std::nullopt;
    if (!expected || *expected != input) co_return;
    auto confirm = Confirm();
    co_await std::move(confirm);
}

Tasks::Task<void> ConfirmPinState::Confirm() {
    RequestTransition(AccountFlowTransitionNames::OnAccountCompleted);
    co_return;
}

}  // namespace Meta::AccountManager::UIFlow::States
