// The mailbox calls of the facade: each awaits its MailHandler operation and hands back its result.

#include <utility>

#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/MailHandler.h"

namespace Meta::NetworkManager {

// Hands mailbox requests to _mailHandler and returns its tasks as they are. The facade remembers
// no mail position between calls, so the caller supplies lastKnownMailId each time and keeps track
// of it. Deleting, marking as read and taking a reward are separate requests, and none of them
// triggers another here.
Tasks::Task<Wire::List<GameShared::Mail::Data::MailMessageDto>> GameNetworkManager::GetMailMessagesAsync(
    std::int64_t lastKnownMailId) {
    return _mailHandler->GetMessagesAsync(lastKnownMailId);
}
Tasks::Task<void> GameNetworkManager::DeleteMailAsync(std::int64_t mailId) {
    return _mailHandler->DeleteMailAsync(mailId);
}
Tasks::Task<void> GameNetworkManager::SetMailReadAsync(std::int64_t mailId) {
    return _mailHandler->SetMailReadAsync(mailId);
}
Tasks::Task<void> GameNetworkManager::TakeMailRewardAsync(std::int64_t mailId) {
    return _mailHandler->TakeMailRewardAsync(mailId);
}
// Title and body have the same type, so only their order tells them apart: title first, then body.
// Both are moved on, while the category is passed by value.
Tasks::Task<void> GameNetworkManager::SendLocalMailAsync(GameShared::Mail::Data::MailCategory category,
                                                         GameShared::Mail::Data::TextWithParameters title,
                                                         GameShared::Mail::Data::TextWithParameters body) {
    return _mailHandler->SendLocalMailAsync(category, std::move(title), std::move(body));
}

}  // namespace Meta::NetworkManager
