// Alliance and blood-sharing calls: each awaits its handler, results unchanged.

#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/ShareBloodHandler.h"
#include "Meta/NetworkManager/Handlers/UnionHandler.h"

namespace Meta::NetworkManager {

// This and the next three calls share one signature, so a call to the wrong one still compiles.
Tasks::Task<void> GameNetworkManager::SendUnionRequestAsync(std::int64_t rivuruvId) {
    return _unionHandler->SendUnionRequestAsync(rivuruvId);
}
Tasks::Task<void> GameNetworkManager::AcceptIncomingUnionAsync(std::int64_t rivuruvId) {
    return _unionHandler->AcceptIncomingUnionAsync(rivuruvId);
}
// One call covers both declining and cancelling; the handler gets only the id, with no flag
// telling which is meant.
Tasks::Task<void> GameNetworkManager::DeclineOrCancelUnionAsync(std::int64_t rivuruvId) {
    return _unionHandler->DeclineOrCancelUnionAsync(rivuruvId);
}
Tasks::Task<void> GameNetworkManager::DeleteUnionAsync(std::int64_t rivuruvId) {
    return _unionHandler->DeleteUnionAsync(rivuruvId);
}
// No check on amount here: 0 is passed on too.
Tasks::Task<void> GameNetworkManager::AddUnionsMaxCount(std::uint32_t amount) {
    return _unionHandler->AddUnionsMaxCount(amount);
}
Tasks::Task<void> GameNetworkManager::AddUnionsTimeUnlimit() {
    return _unionHandler->AddUnionsTimeUnlimit();
}

// Blood calls use their own handler, apart from the union requests above, though both take the
// same kind of id.
Tasks::Task<void> GameNetworkManager::SendUnionBloodCommand(std::int64_t rivuruvId) {
    return _shareBloodHandler->SendUnionBloodCommand(rivuruvId);
}
Tasks::Task<void> GameNetworkManager::CollectUnionBloodCommand(std::int64_t rivuruvId) {
    return _shareBloodHandler->CollectUnionBloodCommand(rivuruvId);
}
// The bool is a normal answer, so read it: awaiting without an exception doesn't mean true.
Tasks::Task<bool> GameNetworkManager::TryRefreshUnionGiveawayBalanceCommand() {
    return _shareBloodHandler->TryRefreshUnionGiveawayBalanceCommand();
}

}  // namespace Meta::NetworkManager
