/*
 * Runs a chain of awaited account steps while a loading overlay is up. OnEnter finishes the base
 * entry and hands over to Create, which shows the overlay, awaits Transfer, hides the overlay and
 * asks the flow for the next state. Create ignores Transfer's result, so a refused and a completed
 * transfer leave by the same transition. A cancelled run requests none.
 */
#include "Meta/AccountManager/UIFlow/States/TransferAccountState.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Core/Flow/BaseFlow.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Meta/AccountManager/UIFlow/States/ITransferAccountEnvironment.h"

namespace Meta::AccountManager::UIFlow::States {

TransferAccountState::TransferAccountState(std::shared_ptr<ITransferAccountEnvironment> environment,
                                           std::shared_ptr<Core::UI::IScreenOperations> screens)
    : _environment(std::move(environment)), _screens(std::move(screens)) {
    if (!_environment) throw std::invalid_argument("TransferAccountState needs an environment");
    if (!_screens) throw std::invalid_argument("TransferAccountState needs the screen operations");
}

TransferAccountState::~TransferAccountState() = default;

Tasks::Task<void> TransferAccountState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;
    auto create = Create(token);
    co_await std::move(create);
}

Tasks::Task<void> TransferAccountState::Create(Tasks::CancellationToken token) {
    // The coroutine holds its own reference, so the members outlive the awaits even if the flow
    // drops the state meanwhile. shared_from_this requires that a shared_ptr already owns the
    // state.
    auto keepAlive = shared_from_this();
    auto screens = _screens;
    auto loading =
        screens->ShowLoading("loading", Core::UI::IScreenOperations::LoadingBackground::Transparent);
    auto transfer = Transfer(token);
    co_await std::move(transfer);
    // The overlay goes whatever the steps did, a cancellation included.
    try {
        // Comes before the cancellation test so that a stopped flow loses the overlay too. A throw
        // here is only logged, and the transition below still follows.
        screens->HideLoading(loading);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("TransferAccountState HideLoading failed: ") + error.what());
    }
    if (token.IsCancellationRequested()) co_return;
    RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
}

Tasks::Task<bool> TransferAccountState::Transfer(Tasks::CancellationToken token) {
    auto environment = _environment;
    // Names the call under way, both for the log and for the clean-up at the end, which must know
    // whether the disconnect was already tried.
    const char* step = "Wait";
    bool transferred = false;
    std::string failure;
    try {
        co_await environment->Wait(TransferDelayMilliseconds);
        if (token.IsCancellationRequested()) co_return false;
        // Read before the transfer, because the saved address is read again afterwards as the
        // target of the local migration.
        const std::string oldAddress = environment->SavedWalletAddress();
        step = "TransferProgressToNewWallet";
        transferred = co_await environment->TransferProgressToNewWallet();
        Engine::Debug::Log(Engine::Format("New account authorize result: {0}", transferred));
        if (token.IsCancellationRequested()) co_return false;
        if (!transferred) {
            step = "DisconnectWallet";
            co_await environment->DisconnectWallet();
            co_return false;
        }
        step = "MigrateLocalSave";
        environment->MigrateLocalSave(oldAddress, environment->SavedWalletAddress());
        step = "SynchronizeWalletNfts";
        co_await environment->SynchronizeWalletNfts();
        if (token.IsCancellationRequested()) co_return false;
        step = "CheckVip";
        co_await environment->CheckVip();
        if (token.IsCancellationRequested()) co_return false;
        step = "RefreshPlayerProgress";
        co_await environment->RefreshPlayerProgress();
        if (token.IsCancellationRequested()) co_return false;
    } catch (const std::exception& error) {
        // A handler cannot co_await, so only the message is kept and the clean-up runs after the
        // block.
        failure = error.what();
    }
    if (!failure.empty())
        Engine::Debug::LogError(Engine::Format("TransferAccountState {0} failed: {1}", step, failure));
    // Once the server moved the account, the link holds even when a refresh after it failed.
    if (transferred) {
        // If CheckVip throws, for example, transferred is already true: the error is logged,
        // OnComplete is raised and the result is still true.
        OnComplete.Invoke();
        co_return true;
    }
    if (failure.empty()) co_return false;
    try {
        environment->ShowTransferError();
        // A disconnect that itself threw is not repeated. The std::string makes this compare
        // characters, not pointers.
        if (std::string(step) != "DisconnectWallet") co_await environment->DisconnectWallet();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("TransferAccountState after the failure: ") + error.what());
    }
    co_return false;
}

}  // namespace Meta::AccountManager::UIFlow::States
