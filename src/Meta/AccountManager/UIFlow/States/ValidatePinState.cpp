#include "Meta/AccountManager/UIFlow/States/ValidatePinState.h"

#include <cstddef>
#include <utility>

#include "Core/App.h"
#include "Meta/AccountManager/AccountManager.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

// AccountManager's PinDigitsCount.
constexpr std::size_t PinDigitsCount = 4;

}  // namespace

Tasks::Task<void> ValidatePinState::ValidateInputAsync(std::string input) {
    if (input.size() != PinDigitsCount) co_return;
    const auto account = Core::App::AccountManager();
    if (!account || !account->TryDecryptTempAccount(input)) co_return;
    auto confirm = Confirm();
    co_await std::move(confirm);
}

}  // namespace Meta::AccountManager::UIFlow::States
