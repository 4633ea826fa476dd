/*
 * Fills the flow state registry with the account states, so that a flow can be built from a
 * definition that names its states as text. A local table pairs the full type name of each state
 * with a creator, and one loop hands the pairs to the registry. No state is constructed during
 * registration; a creator does that later, when it is called. States without constructor arguments
 * share one helper and the import states another, while two states that need an environment and
 * the screen operations have their own lambdas.
 */
#include "Meta/AccountManager/UIFlow/AccountFlowStates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Flow/FlowState.h"
#include "Core/Flow/FlowStateRegistry.h"
#include "Engine/TypeName.h"
#include "Meta/AccountManager/UIFlow/States/AccountInfoState.h"
#include "Meta/AccountManager/UIFlow/States/AppAccountInfoEnvironment.h"
#include "Meta/AccountManager/UIFlow/States/AppTransferAccountEnvironment.h"
#include "Meta/AccountManager/UIFlow/States/AssignLoginMethodState.h"
#include "Meta/AccountManager/UIFlow/States/ConfirmMigrationState.h"
#include "Meta/AccountManager/UIFlow/States/ConfirmPinState.h"
#include "Meta/AccountManager/UIFlow/States/ConfirmWordsState.h"
#include "Meta/AccountManager/UIFlow/States/CreateAccountState.h"
#include "Meta/AccountManager/UIFlow/States/CreatePinState.h"
#include "Meta/AccountManager/UIFlow/States/CreateWordsState.h"
#include "Meta/AccountManager/UIFlow/States/GenerateWordsState.h"
#include "Meta/AccountManager/UIFlow/States/GuestLoginState.h"
#include "Meta/AccountManager/UIFlow/States/ImportMethodsState.h"
#include "Meta/AccountManager/UIFlow/States/IntroState.h"
#include "Meta/AccountManager/UIFlow/States/LinkPrivateKeyState.h"
#include "Meta/AccountManager/UIFlow/States/LinkWordsState.h"
#include "Meta/AccountManager/UIFlow/States/ShowWordsState.h"
#include "Meta/AccountManager/UIFlow/States/StopState.h"
#include "Meta/AccountManager/UIFlow/States/TransferAccountState.h"
#include "Meta/AccountManager/UIFlow/States/ValidatePinState.h"

namespace Meta::AccountManager::UIFlow {

namespace {

using Core::Flow::FlowState;
using Core::Flow::FlowStateRegistry;

// For states that are default constructible; one that takes arguments fails to compile here and
// needs its own creator.
template <class T>
FlowStateRegistry::Creator Made() {
    // Each call makes a new state, so flows built from the same registration share no state
    // object.
    return [] { return std::shared_ptr<FlowState>(std::make_shared<T>()); };
}

// An import state with App's wallets, social sign-in and analytics as they are when the flow makes it.
template <class T>
FlowStateRegistry::Creator WithImports() {
    // FromApp() has to stay inside the lambda: called outside it, the services would be fixed at
    // registration time and every later state would get that same set.
    return
        [] { return std::shared_ptr<FlowState>(std::make_shared<T>(States::ImportDependencies::FromApp())); };
}

}  // namespace

// The keys are derived from the classes, so renaming a state class or its namespace changes its
// key, and the definitions and node types that spell the name as text must change with it. A new
// state needs a row here before a definition can name it.
void RegisterAccountFlowStates() {
    using namespace States;
    // Each state with what it needs from the app; those that reach the app's services get them here, not
    // from a default constructor of their own.
    const std::vector<std::pair<std::string, FlowStateRegistry::Creator>> states{
        {Engine::FullTypeName<IntroState>(), Made<IntroState>()},
        {Engine::FullTypeName<GuestLoginState>(), Made<GuestLoginState>()},
        {Engine::FullTypeName<ImportMethodsState>(), WithImports<ImportMethodsState>()},
        {Engine::FullTypeName<LinkWordsState>(), WithImports<LinkWordsState>()},
        {Engine::FullTypeName<LinkPrivateKeyState>(), WithImports<LinkPrivateKeyState>()},
        {Engine::FullTypeName<GenerateWordsState>(), Made<GenerateWordsState>()},
        {Engine::FullTypeName<CreateWordsState>(), Made<CreateWordsState>()},
        {Engine::FullTypeName<ShowWordsState>(), Made<ShowWordsState>()},
        {Engine::FullTypeName<ConfirmWordsState>(), Made<ConfirmWordsState>()},
        {Engine::FullTypeName<CreatePinState>(), Made<CreatePinState>()},
        {Engine::FullTypeName<ConfirmPinState>(), Made<ConfirmPinState>()},
        {Engine::FullTypeName<ValidatePinState>(), Made<ValidatePinState>()},
        {Engine::FullTypeName<CreateAccountState>(), Made<CreateAccountState>()},
        {Engine::FullTypeName<ConfirmMigrationState>(), Made<ConfirmMigrationState>()},
        {Engine::FullTypeName<TransferAccountState>(),
         [] {
             // Both arguments are evaluated when the creator runs, so the screen operations have
             // to be available by then, not yet at registration. Each state gets an environment of
             // its own.
             return std::shared_ptr<FlowState>(std::make_shared<TransferAccountState>(
                 std::make_shared<AppTransferAccountEnvironment>(), Core::App::RequireScreenOperations()));
         }},
        {Engine::FullTypeName<StopState>(), Made<StopState>()},
        {Engine::FullTypeName<AssignLoginMethodState>(), Made<AssignLoginMethodState>()},
        {Engine::FullTypeName<AccountInfoState>(),
         [] {
             // As for the transfer state: a new environment and the current screen operations for
             // each state made.
             return std::shared_ptr<FlowState>(std::make_shared<AccountInfoState>(
                 std::make_shared<AppAccountInfoEnvironment>(), Core::App::RequireScreenOperations()));
         }},
    };
    // The order of the rows has no meaning, as each name is registered by itself.
    for (const auto& [name, creator] : states) FlowStateRegistry::Register(name, creator);
}

}  // namespace Meta::AccountManager::UIFlow
