#include "Meta/AccountManager/UIFlow/AccountFlowStates.h"

#include "Core/Flow/FlowStateRegistry.h"
#include "Meta/AccountManager/UIFlow/States/AccountInfoState.h"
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

void RegisterAccountFlowStates() {
    using Core::Flow::FlowStateRegistry;
    using namespace States;
    FlowStateRegistry::Register<IntroState>();
    FlowStateRegistry::Register<GuestLoginState>();
    FlowStateRegistry::Register<ImportMethodsState>();
    FlowStateRegistry::Register<LinkWordsState>();
    FlowStateRegistry::Register<LinkPrivateKeyState>();
    FlowStateRegistry::Register<GenerateWordsState>();
    FlowStateRegistry::Register<CreateWordsState>();
    FlowStateRegistry::Register<ShowWordsState>();
    FlowStateRegistry::Register<ConfirmWordsState>();
    FlowStateRegistry::Register<CreatePinState>();
    FlowStateRegistry::Register<ConfirmPinState>();
    FlowStateRegistry::Register<ValidatePinState>();
    FlowStateRegistry::Register<CreateAccountState>();
    FlowStateRegistry::Register<ConfirmMigrationState>();
    FlowStateRegistry::Register<TransferAccountState>();
    FlowStateRegistry::Register<StopState>();
    FlowStateRegistry::Register<AssignLoginMethodState>();
    FlowStateRegistry::Register<AccountInfoState>();
}

}  // namespace Meta::AccountManager::UIFlow
