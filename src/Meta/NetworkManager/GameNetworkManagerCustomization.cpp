// The character customization calls of the facade: each returns its handler operation unchanged.

#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/CharacterCustomizationHandler.h"

namespace Meta::NetworkManager {

// Passes each call to _characterCustomizationHandler without being a coroutine itself: no body
// here uses co_await, so the caller receives the handler's own task. A result or failure carried
// by that task reaches the awaiting code with nothing added on the way. The handler pointer is
// used without a null test, so it must be set before the first of these calls.
Tasks::Task<void> GameNetworkManager::SetNftCardAsync() {
    return _characterCustomizationHandler->SetNftCardAsync();
}
Tasks::Task<void> GameNetworkManager::SetAvatarAsync() {
    return _characterCustomizationHandler->SetAvatarAsync();
}
Tasks::Task<void> GameNetworkManager::SetClanAndGenderAsync() {
    return _characterCustomizationHandler->SetClanAndGenderAsync();
}
Tasks::Task<void> GameNetworkManager::SetCustomizationAsync() {
    return _characterCustomizationHandler->SetCustomizationAsync();
}
Tasks::Task<void> GameNetworkManager::BuyCustomizationAsync(std::string customizationId,
                                                            bool isRecustomization) {
    return _characterCustomizationHandler->BuyCustomizationAsync(std::move(customizationId),
                                                                 isRecustomization);
}
Tasks::Task<void> GameNetworkManager::SetSectAsync() {
    return _characterCustomizationHandler->SetSectAsync();
}
// An empty optional is passed through as it is, so callers must test the awaited value before
// reading the response.
Tasks::Task<std::optional<GameShared::Nft::Rpc::StartNftTransferResponse>>
GameNetworkManager::StartNftClaimAsync() {
    return _characterCustomizationHandler->StartNftClaimAsync();
}
Tasks::Task<GameShared::Nft::Data::TransferStatus> GameNetworkManager::CheckTransferStatusAsync() {
    return _characterCustomizationHandler->CheckTransferStatusAsync();
}
// Does not go on to SetCharacterNameAsync; a caller that wants the name both verified and set
// makes the two calls itself.
Tasks::Task<std::pair<bool, std::string>> GameNetworkManager::VerifyCharacterNameAsync(
    std::string characterName) {
    return _characterCustomizationHandler->VerifyCharacterNameAsync(std::move(characterName));
}
Tasks::Task<bool> GameNetworkManager::SetCharacterNameAsync(std::string characterName) {
    return _characterCustomizationHandler->SetCharacterNameAsync(std::move(characterName));
}

}  // namespace Meta::NetworkManager
