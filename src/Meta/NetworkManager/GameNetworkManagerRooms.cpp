// Online rooms, PvP and chat calls of the facade: each forwards to its handler and returns its result.

#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/ChatHandler.h"
#include "Meta/NetworkManager/Handlers/OnlineRoomsHandler.h"

namespace Meta::NetworkManager {

using GameShared::Chat::Data::ChatMessageData;
using GameShared::Chat::Data::ChatSource;
using GameShared::Pvp::Data::PvpFullData;
using GameShared::Pvp::Data::PvpHistoryEntry;
using GameShared::Room::Data::JoinRoomResult;
using GameShared::Room::Data::PackedPosition;
using GameShared::Room::Data::RoomPlayerFullInfo;
using GameShared::User::Data::CharacterAnimationType;

// Shares its result type with JoinSectAsync, so the result's type alone doesn't tell which room
// was asked for.
Tasks::Task<JoinRoomResult> GameNetworkManager::JoinArenaAsync() {
    return _onlineRoomsHandler->JoinArenaAsync();
}

Tasks::Task<JoinRoomResult> GameNetworkManager::JoinSectAsync() {
    return _onlineRoomsHandler->JoinSectAsync();
}

Tasks::Task<void> GameNetworkManager::LeaveRoomAsync() {
    // Takes no room and the facade remembers none from the joins; which room is left is up to the
    // handler.
    return _onlineRoomsHandler->LeaveAnyRoomAsync();
}

// Ids are 16 bits wide, 0 to 65535. A larger number wraps when put in the vector: 65536 becomes 0.
Tasks::Task<std::vector<RoomPlayerFullInfo>> GameNetworkManager::GetRoomPlayersInfoAsync(
    std::vector<std::uint16_t> ids) {
    return _onlineRoomsHandler->GetRoomPlayersInfoAsync(std::move(ids));
}

Tasks::Task<void> GameNetworkManager::SendRoomTransformAsync(PackedPosition position, float angle) {
    // No throttling or comparison with the last position here: two calls with equal values make
    // two handler calls.
    return _onlineRoomsHandler->SetRoomTransformAsync(position, angle);
}

Tasks::Task<void> GameNetworkManager::SendPlayerRoomAnimationAsync(CharacterAnimationType animation) {
    return _onlineRoomsHandler->PlayerRoomAnimationAsync(animation);
}

Tasks::Task<void> GameNetworkManager::SendPvpInviteAsync(std::int64_t targetRivuruvId,
                                                         std::string playerStrategyName) {
    return _onlineRoomsHandler->SendPvpInviteAsync(targetRivuruvId, std::move(playerStrategyName));
}

Tasks::Task<void> GameNetworkManager::StartPvpAsync(std::int64_t targetRivuruvId,
                                                    std::string playerStrategyName,
                                                    std::string enemyStrategyName) {
    // The player's strategy comes before the enemy's. Both are strings, so swapped arguments would
    // still compile.
    return _onlineRoomsHandler->StartPvpAsync(targetRivuruvId, std::move(playerStrategyName),
                                              std::move(enemyStrategyName));
}

Tasks::Task<void> GameNetworkManager::UsePvpSkillAsync(std::uint32_t skillId) {
    return _onlineRoomsHandler->UseSkillAsync(skillId);
}

Tasks::Task<void> GameNetworkManager::LeavePvpAsync() {
    // Separate from LeaveRoomAsync: neither facade method calls the other.
    return _onlineRoomsHandler->LeavePvpAsync();
}

Tasks::Task<std::vector<PvpHistoryEntry>> GameNetworkManager::GetPvpHistoryAsync(std::int64_t rivuruvId) {
    return _onlineRoomsHandler->GetPvpHistoryAsync(rivuruvId);
}

// The optional can be empty, so check it before use.
Tasks::Task<std::optional<PvpFullData>> GameNetworkManager::GetPvpFullDataAsync() {
    return _onlineRoomsHandler->GetPvpFullDataAsync();
}

Tasks::Task<void> GameNetworkManager::SendPvpChatMessageAsync(std::string messageLocalizationKey) {
    // Takes a localization key and goes through the rooms handler, while SendChatMessage takes the
    // text itself and uses the chat handler.
    return _onlineRoomsHandler->SendPvpChatMessageAsync(std::move(messageLocalizationKey));
}

Tasks::Task<std::vector<ChatMessageData>> GameNetworkManager::GetChatHistory(ChatSource target) {
    // The handler puts target into the request and moves only History out of the response.
    return _chatHandler->GetChatHistory(target);
}

Tasks::Task<void> GameNetworkManager::SendChatMessage(std::string message, ChatSource target) {
    // The handler takes the text by value, so its coroutine owns it and the caller's string may go
    // away before the task ends. An empty text still makes a request.
    return _chatHandler->SendChatMessage(std::move(message), target);
}

}  // namespace Meta::NetworkManager
